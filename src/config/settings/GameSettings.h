#pragma once

#include "config/SettingsTable.h"
#include "config/schema/Rows.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

/// The global tuning, and a few values that no table can change.
struct GameSetting : schema::GameSetting {
    /// A wheel prize grows with the cafe: `factor` times its measure, up to `cap`.
    struct PrizeScale {
        float factor;
        float cap;
    };

    // Ordinary fields, so that a tester can tune them on the developer panel while the game runs.
    /// Seconds that the all-night offer waits for an answer.
    int AllNightCountdown = 10;
    /// With this many drops on the floor, a new one joins one of them.
    int DropNodeMergeAfterCount = 30;
    /// What the more-games buttons open, by position.
    std::vector<std::string> MoreGameUrl_Android;
    std::int64_t StartGuideExtraCoinsNeedVIP = 30;
    /// Below this many members, the tutorial's customer does not ask for the first game.
    std::int64_t Cus1021OnlyPlayPcgame1001_WhenVIPLessThan = 10;
    PrizeScale lotterygold{10, 100000};
    PrizeScale lotteryVIP{1, 200};
    PrizeScale lotterycoin{5, 100};
    int dayShareMaxCount = 5;
    /// The count of watched ads starts again from 0 once it would pass this.
    int everyXTimeShowShareBtn = 5;
};

class GameSettings : public SettingsTable<GameSetting> {};

} // namespace quorin
