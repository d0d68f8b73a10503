#pragma once

#include "economy/rules/DefaultConditioin.h"
#include "save/records/subbranch/SubbranchUserData_City.h"
#include "subbranch/rules/Subbranch.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

/// The rival stores of a city: what each shows, the challenge, the win and the purchase.
namespace SubbranchEnemyStoreRules {

/// The debris store's index on the map.
inline constexpr int kDebrisStoreIndex = 999;

/// A store that would show locked shows challengeable once the one before it is bought; only on display.
EnemyStoreState DisplayedState(SubbranchCity city, int index);
/// The debris store opens with the purchase of the store at its `UnLockIndex`.
bool IsDebrisStoreOpen(SubbranchCity city);
/// The first store can be challenged as soon as the city's map opens. Saves.
void UnlockFirstIfNeed(SubbranchCity city);

/// Why a challenge cannot start, or nothing. Too few managers comes before too little stamina.
struct ChallengeCheck {
    bool tooFewManagers = false;
    bool tooLittleStamina = false;
    bool Ok() const { return !tooFewManagers && !tooLittleStamina; }
};
ChallengeCheck CheckChallenge(SubbranchCity city, int index);

/// The won duel: the store waits to be bought, and its prizes are granted. Saves.
void BeatEnemy(SubbranchCity city, int index);

/// A purchase's three conditions, in order.
std::vector<DefaultConditioin> Conditions(SubbranchCity city, int index);
/// The first condition that does not hold, if any: what the purchase popup links to.
std::optional<DefaultConditioin> FirstUnmetCondition(SubbranchCity city, int index);

/// Buys a beaten store for its price. On refusal `message` is what the player is told (empty when
/// nothing is said); on success `purchaseTime` is when.
struct PurchaseResult {
    bool done = false;
    std::string message;
    std::int64_t purchaseTime = 0;
};
PurchaseResult Purchase(SubbranchCity city, int index);

/// The city's stores are all bought.
bool AllBought(SubbranchCity city);

} // namespace SubbranchEnemyStoreRules

} // namespace quorin
