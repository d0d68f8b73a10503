/*
 * Checks the shared arcade rules as plain functions, with no game running: what a coin is worth,
 * how a row's marks are read and when they earn spins.
 */
#include "minigames/framework/MiniGameRules.h"
#include "config/vip/VipGameCfgs.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(MiniGameRulesTest, ACoinIsWorthTheRoomsMinuteIncomeTimesTheRowsFactorAndAtLeastOne) {
    struct Case {
        float factor;
        std::int32_t income;
        int worth;
    };
    // The product is cut to a whole number, not rounded, and then raised to at least 1: 0.5 x 7 =
    // 3.5 gives 3, and 0.5 x -40 = -20 gives 1.
    for (const Case& test :
         {Case{0.5f, 7, 3}, Case{0.5f, 0, 1}, Case{0.3f, 5, 1}, Case{2, 1000, 2000}, Case{0.5f, -40, 1}}) {
        VipGameCfg row;
        row.CoinValue = test.factor;
        EXPECT_EQ(MiniGameRules::CoinWorth(&row, test.income), test.worth)
            << test.factor << " x " << test.income;
    }
    EXPECT_EQ(MiniGameRules::CoinWorth(nullptr, 500), 1) << "without a row";
}

TEST(MiniGameRulesTest, MarksEarnASpinEachAndNameTheNextOne) {
    const std::vector<int> ladder = MiniGameRules::ParseLadder({"3", "6", "x", "6"});
    EXPECT_EQ(ladder, (std::vector<int>{3, 6, 0, 6})) << "an entry that is no number counts as 0";
    EXPECT_EQ(MiniGameRules::SpinsAt(ladder, 3), 1);
    EXPECT_EQ(MiniGameRules::SpinsAt(ladder, 6), 2) << "a mark listed twice";
    EXPECT_EQ(MiniGameRules::SpinsAt(ladder, 4), 0);

    struct Case {
        int progress;
        bool orEqual;
        int remain;
    };
    const std::vector<int> marks{5, 10};
    // Without orEqual the next mark must lie above the progress, so 5 looks on to 10 and leaves 5.
    // With it a mark just reached leaves 0.
    for (const Case& test : {Case{0, false, 5}, Case{3, false, 2}, Case{5, false, 5}, Case{5, true, 0},
                             Case{9, false, 1}, Case{10, false, 0}, Case{12, false, 0}}) {
        EXPECT_EQ(MiniGameRules::RemainToNextMark(marks, test.progress, test.orEqual), test.remain)
            << test.progress;
    }
    EXPECT_EQ(MiniGameRules::RemainToNextMark({}, 3), 0);
}

} // namespace
} // namespace quorin
