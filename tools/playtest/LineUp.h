#pragma once

#include "subbranch/rivals/SubbranchPKRules.h"

#include <vector>

namespace quorin {

/// How a line-up of managers should fare against a duel's rivals, round by round, as the duel's screen
/// shows both sides.
struct LineUpOdds {
    /// Indices into the player's managers, one per round, in the order that they fight.
    std::vector<int> order;
    /// The rounds that it should win; a round of unknown kind counts the share of its three kinds won.
    float wins = 0;
    /// The attributes by which it leads, added up over the rounds (negative where it trails).
    float margin = 0;

    /// Wins more than half of the rounds.
    bool TakesTheDuel() const { return wins * 2 > static_cast<float>(order.size()); }
};

/// The line-up that wins the most rounds, and among those the one that leads by the most. Empty when he has
/// fewer managers than the duel has rounds. `types` are the rounds' kinds; `rivals` fight in that order.
LineUpOdds BestLineUp(const std::vector<int>& types, const std::vector<PKShopMemberInfo>& rivals,
                      const std::vector<PKShopMemberInfo>& mine);

} // namespace quorin
