/*
 * Holds the rules of a duel as functions without state of their own. EventResult() settles one
 * round by comparing the same attribute of both fighters, PKScore counts those results and tells
 * when the duel stops, and IsWin() gives the verdict. DrawShift() and Shifted() vary a rival's
 * attributes before the duel begins.
 */
#include "subbranch/rivals/SubbranchPKRules.h"

#include "core/math/RandomPicks.h"
#include "core/text/Conversions.h"

#include <algorithm>

namespace quorin {

namespace {

/// The unknown event's roll: below the first bound business, below the second negotiation.
constexpr int kUnknownRollRange = 300;
constexpr int kRollPerType = 100;

} // namespace

int PKShopMemberInfo::Attribute(int type) const {
    switch (type) {
    case static_cast<int>(PKEventType::PKEventBusiness):
        return Business;
    case static_cast<int>(PKEventType::PKEventNegotiation):
        return Negotiate;
    case static_cast<int>(PKEventType::PKEventManage):
        return Management;
    default:
        return 0;
    }
}

PKScore PKScore::Of(int rounds, const std::vector<PKRoundResult>& results) {
    PKScore score{.rounds = rounds};
    for (const PKRoundResult& result : results)
        ++(result.ret ? score.won : score.lost);
    return score;
}

// With 5 rounds half is 2, so a third win or loss ends it early. With 4 rounds, 2:2 passes neither
// half and ends because all rounds are played.
bool PKScore::Continues() const {
    const int half = rounds / 2;
    return Played() < rounds && won <= half && lost <= half;
}

// Meaningful only while Continues() holds, since it stays true after the duel is decided. A single
// round has half 0 and is a match point from the start.
bool PKScore::NextIsMatchPoint() const {
    const int half = rounds / 2;
    return won >= half || lost >= half;
}

namespace PKRules {

PKRoundResult EventResult(int type, const PKShopMemberInfo& user, const PKShopMemberInfo& enemy, int roll) {
    // A roll of 150 gives 1 + 150 / 100 = 2, negotiation. The clamp keeps the type within 1 to 3
    // for a roll out of range.
    if (type == static_cast<int>(PKEventType::PKEventUnknown))
        type = 1 + std::clamp(roll, 0, kUnknownRollRange - 1) / kRollPerType;
    // Both scores stay 0 and ret stays false, so the player loses a round of an unknown type.
    if (type < static_cast<int>(PKEventType::PKEventBusiness) ||
        type > static_cast<int>(PKEventType::PKEventManage))
        return {.type = type};
    PKRoundResult result{
        .type = type, .userScore = user.Attribute(type), .enemyScore = enemy.Attribute(type)};
    result.ret = result.userScore > result.enemyScore;
    return result;
}

PKRoundResult EventResult(int type, const PKShopMemberInfo& user, const PKShopMemberInfo& enemy) {
    return EventResult(type, user, enemy, RandomRange(0, kUnknownRollRange));
}

bool IsWin(const std::vector<PKRoundResult>& results) {
    const PKScore score = PKScore::Of(static_cast<int>(results.size()), results);
    return score.won > score.lost;
}

std::vector<int> UsedTopSlots(int rounds) {
    if (rounds == 1)
        return {2};
    if (rounds == 3)
        return {1, 2, 3};
    std::vector<int> slots;
    for (int slot = 0; slot < std::min(rounds, kMaxRounds); ++slot)
        slots.push_back(slot);
    return slots;
}

int DrawShift(const std::vector<std::string>& randomValue) {
    if (randomValue.size() != 2)
        return -1;
    // The upper bound is excluded: "1" and "4" give low 0 and high 4, so a shift of 0 to 3.
    const int low = ToInt(randomValue[0], 0) - 1;
    const int high = ToInt(randomValue[1], 0);
    // Keeps at least one value to draw when the bounds are reversed: "5" and "2" give low 4 and
    // high 5, so 4.
    return RandomRange(low, std::max(low + 1, high));
}

int Shifted(int value, int shift) {
    return std::max(1, value + shift);
}

} // namespace PKRules

} // namespace quorin
