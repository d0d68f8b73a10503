#pragma once

#include "engine/base/AssetName.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

class MOBAModel;

/// The other side of a match, as the window shows it.
struct MOBARivalTeam {
    std::string name;
    SpriteName emblem;
    std::int64_t battlePoint = 0;
    /// In the player's language.
    std::vector<std::string> members;
};

class MOBARivalTeams {
public:
    static constexpr const char* kLadderEmblem = "emblem_ladder";

    /// The team of the stage being played, or the ladder opponent.
    static MOBARivalTeam ForMatch(const MOBAModel& model);
};

} // namespace quorin
