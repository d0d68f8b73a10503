/*
 * Checks the arithmetic behind floors and rival stores, first as plain functions of numbers and
 * text, then on a saved game with a built floor. Rounding comes first because the curve results
 * depend on it.
 */
#include "subbranch/rules/SubbranchFormula.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "subbranch/rules/ChainStoreFixture.h"

#include <gtest/gtest.h>
#include <limits>

namespace quorin {
namespace {

TEST(SubbranchFormulaTest, RoundsHalvesToEvenAndTheRestToTheNearest) {
    const struct {
        float value;
        std::int64_t rounded;
    } cases[] = {{0.5f, 0},   {1.5f, 2},  {2.5f, 2},  {-1.5f, -2},
                 {-2.5f, -2}, {2.49f, 2}, {2.51f, 3}, {-0.4f, 0}};
    for (const auto& each : cases)
        EXPECT_EQ(SubbranchFormula::Round(each.value), each.rounded) << each.value;
    // Infinity becomes the largest integer; a direct conversion would be undefined in C++.
    EXPECT_EQ(SubbranchFormula::Round(std::numeric_limits<float>::infinity()),
              std::numeric_limits<std::int64_t>::max());
}

TEST(SubbranchFormulaTest, CurvesOfBothKinds) {
    // The expected values fit a x level³ + b: 1.5 x 8 + 10 = 22, and 1 + 1.5 = 2.5, which rounds
    // to the even 2.
    EXPECT_EQ(SubbranchFormula::FormulaOne("1.5", "10", 2), 22);
    EXPECT_EQ(SubbranchFormula::FormulaOne("1", "0.5", 1), 2);
    EXPECT_EQ(SubbranchFormula::FormulaOne("1", "1.5", 1), 2);
    // Text that is no number, or is empty, counts as zero and does not throw.
    EXPECT_EQ(SubbranchFormula::FormulaOne("not a number", "", 3), 0);
    // These fit a / (b + level): 100 / 5 = 20, and 30 / 4 = 7.5, which rounds to 8.
    EXPECT_EQ(SubbranchFormula::FormulaSecond("100", "3", 2), 20);
    EXPECT_EQ(SubbranchFormula::FormulaSecond("30", "1", 3), 8);
}

class SubbranchFloorFormulaTest : public ChainStoreTest {};

TEST_F(SubbranchFloorFormulaTest, AManagerOfTheFloorsTradeRaisesItsIncomeTruncated) {
    BuiltFloor(0, 0, false);
    EXPECT_EQ(SubbranchFormula::GetPerAwardWithBuff(kChengDu, 0), 11);
    EXPECT_FLOAT_EQ(SubbranchFormula::GetPerSecOfflineAwardWithBuff(kChengDu, 0), 0.55f);
    // The floor exists already, so this call only resets its clock and adds the manager.
    BuiltFloor(0, 0, true);
    // 11 x 1.1 = 12.1.
    EXPECT_EQ(SubbranchFormula::GetPerAwardWithBuff(kChengDu, 0), 12);
    // Floor 3 was never unlocked and earns zero.
    EXPECT_EQ(SubbranchFormula::GetPerAwardWithBuff(kChengDu, 3), 0);
    EXPECT_EQ(SubbranchFormula::GetPerSecOfflineAwardWithBuff(kChengDu, 3), 0);
}

TEST_F(SubbranchFloorFormulaTest, RivalStoresFillTheirStoreUpToTheCap) {
    City().beatEnemys.push_back({.State = EnemyStoreState::Buy, .hasBuy = true});
    const std::int64_t cap = Subbranch::GetCityConfig(kChengDu)->EnemyCfgs[0].BenefitLimit;
    City().curEnemyStoreAward = 1;
    City().curEnemyStoreAwardPerSec = 1;
    City().lastGetEnemysAwardTime = Now();
    // One is stored and one comes in each second, so two seconds make 1 + 2 = 3 unless the cap is
    // lower.
    EXPECT_EQ(SubbranchFormula::GetPerCityEnemyStoreAwardTargetTime(kChengDu, Now() + 2),
              std::min<std::int64_t>(3, cap));
    // A time before the last collection must not subtract: the stored 1 stays.
    EXPECT_EQ(SubbranchFormula::GetPerCityEnemyStoreAwardTargetTime(kChengDu, Now() - 100),
              std::min<std::int64_t>(1, cap));
    EXPECT_EQ(SubbranchFormula::GetPerCityEnemyStoreAwardTargetTime(kChengDu, Now() + 100000000), cap);
}

} // namespace
} // namespace quorin
