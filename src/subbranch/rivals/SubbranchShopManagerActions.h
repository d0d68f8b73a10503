#pragma once

#include "characters/factories/SubbranchFactory.h"
#include "subbranch/rules/Subbranch.h"

#include <string>

namespace quorin {

/// Shards that reach the chain: the first of a manager whom the player lacks hires him at level 1, the rest
/// wait in the bag for his level-ups.
class SubbranchShopManagerShards final : public ShopManagerShards {
public:
    std::function<void()> Grant(const DefaultGoods& shards, bool isNormal, bool isDouble) override;
};

/// What the player does with his managers. Each checks, then acts, and says why it refused.
namespace SubbranchShopManagerActions {

/// An action's outcome: empty on success, else the text shown.
struct Outcome {
    bool done = false;
    std::string message;
};

/// A hire of either kind, with its counters. The boss hire opens after `UnlockBossHire` ordinary ones.
Outcome NormalHire();
Outcome BossHire();

/// Raises the manager one level, paying the row's goods and diamonds. With `ads`, the diamonds that the
/// player has stand in for the price.
Outcome LevelUp(const std::string& id, bool ads);
/// An ad may top up the diamonds when the goods are there and 70 % of the price.
bool CanTopUpByAd(const std::string& id);

/// Puts a manager who works nowhere on an empty floor.
Outcome Assign(SubbranchCity city, int floor, const std::string& id);
/// Replaces the floor's manager by one who works nowhere.
Outcome Replace(SubbranchCity city, int floor, const std::string& next);
/// Takes the manager off his floor.
Outcome Dismiss(const std::string& id);

} // namespace SubbranchShopManagerActions

} // namespace quorin
