/*
 * Checks BestLineUp on small duels worked out by hand: which manager it sends to each round, how
 * many rounds that wins, and whether the odds are good enough to take the duel.
 */
#include "playtest/LineUp.h"

#include "config/subbranch/SubbranchEnums.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

constexpr int kBusiness = static_cast<int>(PKEventType::PKEventBusiness);
constexpr int kNegotiation = static_cast<int>(PKEventType::PKEventNegotiation);
constexpr int kManage = static_cast<int>(PKEventType::PKEventManage);
constexpr int kUnknown = static_cast<int>(PKEventType::PKEventUnknown);

PKShopMemberInfo Fighter(int business, int negotiate, int management) {
    return {.Business = business, .Negotiate = negotiate, .Management = management};
}

TEST(LineUpTest, SendsTheManagersWhoseAttributesBeatTheRivals) {
    struct Case {
        const char* what;
        std::vector<int> types;
        std::vector<PKShopMemberInfo> rivals;
        std::vector<PKShopMemberInfo> mine;
        // One entry for each round, in the order of types: the index in mine of the manager sent
        // to it.
        std::vector<int> order;
        // Rounds won, not a chance between 0 and 1; an unknown round can add a fraction.
        float wins;
    };
    // In the third case 25 beats 20 and 35 beats 30, while 15 is given up to the 40 that nobody
    // beats. Sending 35 against 20 instead would leave 25 to lose to 30, and win one round, not
    // two.
    const Case cases[] = {
        {"the one who beats the rival, not the first listed",
         {kBusiness},
         {Fighter(17, 11, 14)},
         {Fighter(13, 10, 10), Fighter(23, 18, 18)},
         {1},
         1},
        {"each round's kind to the manager strong in it",
         {kNegotiation, kManage, kBusiness},
         {Fighter(24, 16, 20), Fighter(20, 24, 16), Fighter(16, 20, 24)},
         {Fighter(25, 10, 10), Fighter(10, 25, 10), Fighter(10, 10, 25)},
         {1, 2, 0},
         3},
        {"the weakest where no one can win, so the strong win the rest",
         {kBusiness, kBusiness, kBusiness},
         {Fighter(20, 0, 0), Fighter(30, 0, 0), Fighter(40, 0, 0)},
         {Fighter(35, 0, 0), Fighter(25, 0, 0), Fighter(15, 0, 0)},
         {1, 0, 2},
         2},
        {"a tie is a lost round", {kBusiness}, {Fighter(17, 11, 14)}, {Fighter(17, 13, 13)}, {0}, 0},
        {"an unknown round counts the share of its kinds won",
         {kUnknown},
         {Fighter(20, 20, 20)},
         {Fighter(30, 30, 10)},
         {0},
         2.0f / 3},
    };
    for (const Case& c : cases) {
        const LineUpOdds best = BestLineUp(c.types, c.rivals, c.mine);
        EXPECT_EQ(best.order, c.order) << c.what;
        EXPECT_FLOAT_EQ(best.wins, c.wins) << c.what;
    }
}

TEST(LineUpTest, TakesTheDuelOnlyWithMoreThanHalfTheRoundsAndEnoughManagers) {
    const std::vector<int> two = {kBusiness, kNegotiation};
    const std::vector<PKShopMemberInfo> rivals = {Fighter(20, 20, 20), Fighter(20, 20, 20)};
    EXPECT_TRUE(BestLineUp(two, rivals, {Fighter(21, 0, 0), Fighter(0, 21, 0)}).TakesTheDuel());
    // 19 loses to 20, so one round of two is won: exactly half, which is not enough.
    EXPECT_FALSE(BestLineUp(two, rivals, {Fighter(21, 0, 0), Fighter(0, 19, 0)}).TakesTheDuel());
    // His 99s would beat either rival, but one manager cannot fill two rounds, so the order comes
    // back empty.
    const LineUpOdds tooFew = BestLineUp(two, rivals, {Fighter(99, 99, 99)});
    EXPECT_TRUE(tooFew.order.empty());
    EXPECT_FALSE(tooFew.TakesTheDuel());
}

} // namespace
} // namespace quorin
