/*
 * Goes through tables of cases for the arithmetic of a duel: when the score ends it, who takes a
 * round, which slots are used and how the random draws spread. Where one exact outcome is
 * expected, the roll is passed in by hand. The last test lets the rules draw for themselves and
 * judges the counts over many draws.
 */
#include "subbranch/rivals/SubbranchPKRules.h"
#include "support/AppTest.h"

#include <gtest/gtest.h>

#include <map>

namespace quorin {
namespace {

PKRoundResult Won() {
    return {.type = 1, .ret = true};
}
PKRoundResult Lost() {
    return {.type = 1, .ret = false};
}

TEST(SubbranchPKRulesTest, TheDuelStopsWhenOneSideHasMoreThanHalfAndMarksTheMatchPoint) {
    struct Case {
        int rounds;
        std::vector<PKRoundResult> results;
        bool continues;
        bool matchPoint;
        bool win;
    };
    // Half the rounds, rounded down, is the mark: a side that has reached it stands at match
    // point, and one that has passed it ends the duel. Of five rounds half is 2, so 1:0 is no
    // match point, 2:0 is one and 3:0 is the end. A 2:2 after four rounds ends because none are
    // left.
    const Case cases[] = {
        {1, {}, true, true, false}, // half of one round is none
        {1, {Won()}, false, true, true},
        {1, {Lost()}, false, true, false},
        {2, {Won()}, true, true, true},
        {2, {Won(), Lost()}, false, true, false}, // 1:1 is a lost duel
        {3, {Won()}, true, true, true},
        {3, {Won(), Won()}, false, true, true}, // the third manager never fights
        {3, {Lost(), Lost()}, false, true, false},
        {3, {Won(), Lost()}, true, true, false},
        {4, {Won(), Won()}, true, true, true},
        {4, {Won(), Won(), Won()}, false, true, true},
        {4, {Won(), Lost(), Won(), Lost()}, false, true, false},
        {5, {Won()}, true, false, true},
        {5, {Won(), Won()}, true, true, true},
        {5, {Won(), Won(), Won()}, false, true, true},
        {5, {Lost(), Won(), Lost(), Won()}, true, true, false},
        {5, {Lost(), Won(), Lost(), Won(), Lost()}, false, true, false},
    };
    for (const Case& c : cases) {
        const PKScore score = PKScore::Of(c.rounds, c.results);
        SCOPED_TRACE(testing::Message() << c.rounds << " rounds, " << score.won << ":" << score.lost);
        EXPECT_EQ(score.Continues(), c.continues);
        EXPECT_EQ(score.NextIsMatchPoint(), c.matchPoint);
        // IsWin gets the results without the number of rounds, so it tells who is ahead so far.
        // 1:0 of five counts as a win although the duel goes on.
        EXPECT_EQ(PKRules::IsWin(c.results), c.win);
    }
}

TEST(SubbranchPKRulesTest, ARoundComparesItsAttributeAndATieGoesToTheRival) {
    // The three attributes cover a tie, a lead of one and a deficit of one.
    const PKShopMemberInfo user{.Business = 10, .Negotiate = 20, .Management = 30};
    const PKShopMemberInfo rival{.Business = 10, .Negotiate = 19, .Management = 31};
    struct Case {
        int type;
        int roll;
        int fought;
        bool won;
    };
    // For type 4 each hundred of the roll stands for one attribute, so 299 picks management and
    // loses 30 to 31. The result then carries the type drawn and not 4, while type 7 is handed
    // back unchanged.
    const Case cases[] = {
        {1, 0, 1, false},                     // 10 against 10
        {2, 0, 2, true},                      // 20 against 19
        {3, 0, 3, false},                     // 30 against 31
        {4, 0, 1, false},                     // the unknown event draws business below 100
        {4, 150, 2, true},                    // negotiation below 200
        {4, 299, 3, false}, {7, 0, 7, false}, // no attribute: a lost round at 0:0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " roll " << c.roll);
        const PKRoundResult result = PKRules::EventResult(c.type, user, rival, c.roll);
        EXPECT_EQ(result.type, c.fought);
        EXPECT_EQ(result.ret, c.won);
    }
    EXPECT_EQ(PKRules::EventResult(7, user, rival, 0).userScore, 0);
}

TEST(SubbranchPKRulesTest, OneRoundStandsInTheMiddleSlotAndThreeInTheMiddleThree) {
    // The five slots are numbered from 0. One and three rounds are centred around slot 2, while
    // two and four fill up from the left.
    EXPECT_EQ(PKRules::UsedTopSlots(1), (std::vector<int>{2}));
    EXPECT_EQ(PKRules::UsedTopSlots(2), (std::vector<int>{0, 1}));
    EXPECT_EQ(PKRules::UsedTopSlots(3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(PKRules::UsedTopSlots(4), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(PKRules::UsedTopSlots(5), (std::vector<int>{0, 1, 2, 3, 4}));
}

class SubbranchPKDrawTest : public AppTest {};

TEST_F(SubbranchPKDrawTest, TheUnknownEventAndTheShardShiftDrawEveryValueOfTheirRange) {
    const PKShopMemberInfo fighter{.Business = 1, .Negotiate = 1, .Management = 1};
    std::map<int, int> types;
    // 900 draws over three types average 300 each, so a floor of 200 catches a lopsided draw
    // without failing by chance.
    for (int draw = 0; draw < 900; ++draw)
        ++types[PKRules::EventResult(4, fighter, fighter).type];
    EXPECT_EQ(types.size(), 3u);
    for (const auto& [type, count] : types)
        EXPECT_GT(count, 200) << type;

    std::map<int, int> shifts;
    // "0" and "2" allow the values 0 to 2, each less one, which gives -1, 0 and 1. A single entry
    // is no range and gives -1 whatever its number.
    for (int draw = 0; draw < 600; ++draw)
        ++shifts[PKRules::DrawShift({"0", "2"})];
    EXPECT_EQ(shifts.size(), 3u);
    EXPECT_TRUE(shifts.contains(-1) && shifts.contains(0) && shifts.contains(1));
    EXPECT_EQ(PKRules::DrawShift({"5"}), -1);
    // An attribute never drops below 1: 1 less one stays 1, while 8 becomes 7.
    EXPECT_EQ(PKRules::Shifted(1, -1), 1);
    EXPECT_EQ(PKRules::Shifted(8, -1), 7);
}

} // namespace
} // namespace quorin
