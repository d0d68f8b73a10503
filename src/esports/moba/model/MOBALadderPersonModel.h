#pragma once

#include "config/moba/MOBARuneEnum.h"
#include "engine/base/AssetName.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace quorin {

class Node;

/// One entrant of the ladder: the player or a made-up opponent. Cards are shared, so hold them by
/// `std::shared_ptr`: a list view and the match may point at the same one.
class MOBALadderPersonModel {
public:
    static constexpr int kUnranked = std::numeric_limits<int>::max();

    MOBALadderPersonModel() = default;
    MOBALadderPersonModel(bool isPlayer, std::string name, int rank, std::int64_t battlePoint, int operation,
                          int support, int consciousness, int coordination);

    /// 0 for a value that is no rune.
    int GetAttributeByType(MOBARuneEnum type) const;

    std::string name;
    std::int64_t battlePoint = 0;
    int operation = 0;
    int support = 0;
    int consciousness = 0;
    int coordination = 0;
    /// 1 is the best.
    int rank = kUnranked;
    bool isPlayer = false;
    /// The portrait of the entrant's rank level; the creator fills it in.
    SpriteName headIcon;
    std::string popRectButtonText;
    /// The card that a list made for this entrant, so that the list can take it away again.
    Ref<Node> popRectInstance;
};

using MOBALadderPerson = std::shared_ptr<MOBALadderPersonModel>;

} // namespace quorin
