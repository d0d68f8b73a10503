/*
 * Checks the weighted draws, the arithmetic, the list helpers and the rectangle tests that game
 * rules build on. Most expectations pin an edge: a roll on a border, a sum that overflows, a value
 * past the end of a list. Draws are random, so their tests either count many of them or check what
 * holds for every outcome.
 */
#include "core/math/MathTools.h"
#include "core/enums/ESportsEnums.h"
#include "core/enums/HallDecExtends.h"
#include "core/math/LogicRect.h"
#include "support/AppTest.h"

#include <set>

namespace quorin {
namespace {

// Stands in for a table row: the draws read weight, key and limit through the getters. The field
// order matters, as the tests fill it by position.
struct Prize {
    int GetPow() const { return weight; }
    std::string GetKey() const { return key; }
    int GetMax() const { return limit; }

    std::string key;
    int weight = 1;
    int limit = 0;
};

using MathToolsTest = AppTest;

TEST_F(MathToolsTest, ARollFallsOnItsWeightOrElseOnTheLast) {
    // The weights add up to 4. Roll 0.25 gives 1, which is past the first weight, and the zero
    // weight has no width, so index 2 is hit. Roll 1 gives 4, which no weight covers, so the last
    // index is returned even though its weight is 0.
    const int weights[] = {1, 0, 3, 0};
    for (const auto& [roll, index] : {std::pair{0.1f, 0u}, {0.25f, 2u}, {0.9f, 2u}, {1.f, 3u}})
        EXPECT_EQ(MathTools::IndexByWeight(weights, roll), index) << roll;
    EXPECT_THROW(MathTools::IndexByWeight({}, 0), std::invalid_argument);
}

TEST_F(MathToolsTest, DrawsFollowTheirWeightsAndRates) {
    const Prize rare{"rare", 1};
    const Prize common{"common", 3};
    const std::vector<const Prize*> pool{&rare, &common};
    int rares = 0;
    int successes = 0;
    // Expected are 4000 / 4 = 1000 rares and 4000 * 0.1 = 400 successes. The margins are more than
    // three standard deviations wide, about 27 and 19.
    for (int draw = 0; draw < 4000; ++draw) {
        rares += MathTools::ChooseDataByWeight(pool) == &rare;
        successes += MathTools::Simulation(0.1f);
    }
    EXPECT_NEAR(rares, 1000, 100);
    EXPECT_NEAR(successes, 400, 70);
}

TEST_F(MathToolsTest, SeveralDrawsNeverRepeatAnElement) {
    // With a weight of 1000 against 1, the first element would nearly always come again if it were
    // not taken out after its draw.
    const std::vector<Prize> pool{{"a", 1000}, {"b", 1}, {"c", 1}, {"d", 1}};
    const auto keys = Select(MathTools::ChooseDataByWeight(pool, 3), &Prize::key);
    EXPECT_EQ(std::set(keys.begin(), keys.end()).size(), 3u);
    // Asking for too many gives all there are here, while the weighted draw below gives nothing
    // and logs an error.
    EXPECT_EQ(GetRandElement(std::vector{1, 2}, 3).size(), 2u);

    EXPECT_TRUE(MathTools::ChooseDataByWeight(pool, 5).empty());
    EXPECT_EQ(m_Log->Take("随机数量小于想要获得的数量"), 1);
}

TEST_F(MathToolsTest, ALimitAllowsOneDrawMoreThanItself) {
    const std::vector<Prize> pool{{.key = "a", .limit = 2}};
    // The limit is 2, yet the third draw is still allowed; the fourth is not.
    EXPECT_EQ(MathTools::ChooseDataByWeightAndLimit(pool, 5).size(), 3u);
    EXPECT_EQ(MathTools::ChooseDataByWeightAndLimit(pool, 2).size(), 2u);
}

TEST_F(MathToolsTest, RangesFromTableCellsKeepTheirBounds) {
    std::set<std::int64_t> exclusive;
    std::set<std::int64_t> inclusive;
    for (int draw = 0; draw < 100; ++draw) {
        // The bounds may come in either order, and the upper one is left out here but included in
        // the next call.
        exclusive.insert(RandStr2Int(std::vector<std::string>{"5", "3"}));
        inclusive.insert(ToRandomValue(std::vector<std::string>{"3", "5"}));
    }
    EXPECT_EQ(exclusive, (std::set<std::int64_t>{3, 4}));
    EXPECT_EQ(inclusive, (std::set<std::int64_t>{3, 4, 5}));
}

TEST_F(MathToolsTest, GoodsArithmeticKeepsSignsAndCannotOverflow) {
    using enum MathOperator;
    // A sum or difference that would overflow returns a unchanged. Division rounds a half to the
    // even number: 1.5 and 2.5 both give 2. The value of SetValue is one that a double cannot
    // hold, so a detour through double would show.
    const struct {
        std::int64_t a, b;
        MathOperator op;
        std::int64_t result;
    } cases[] = {{5, 7, Release, -2},
                 {-5, 7, Add, 2},
                 {-1'000'000, 1, Add, -999'999},
                 {5, -7, Release, 12},
                 {INT64_MAX - 1, 2, Add, INT64_MAX - 1},
                 {INT64_MIN, 0, Add, INT64_MIN},
                 {INT64_MIN + 1, 2, Release, INT64_MIN + 1},
                 {-3, 2, Mul, -6},
                 {INT64_MAX, 2, Mul, INT64_MAX},
                 {3, 2, Div, 2},
                 {5, 2, Div, 2},
                 {1, 0, Div, INT64_MAX},
                 {3, -9'007'199'254'740'993, SetValue, -9'007'199'254'740'993}};
    for (const auto& [a, b, op, result] : cases)
        EXPECT_EQ(MathTools::Calculate(a, b, op), result) << a << ' ' << EnumName(op) << ' ' << b;
    EXPECT_EQ(MathTools::Calculate(INT32_MAX, 1, Add), INT32_MAX);
}

TEST_F(MathToolsTest, SortingLeavesEqualKeysInItsOwnFixedOrder) {
    std::vector<Prize> prizes{{"a", 2}, {"b", 2}, {"c", 1}, {"d", 3}};
    // A stable sort would keep a before b; the expected order has them swapped and pins that.
    EXPECT_EQ(Select(OrderBy(prizes, &Prize::weight), &Prize::key),
              (std::vector<std::string>{"c", "b", "a", "d"}));
}

TEST_F(MathToolsTest, FindsPlacesInLists) {
    const std::vector steps{10, 20, 30};
    // The index is that of the first element not below the value: 25 gives 2, and 35 gives 3, one
    // past the end.
    for (const auto& [value, index] : {std::pair{5, 0}, {20, 1}, {25, 2}, {35, 3}})
        EXPECT_EQ(GetIndex(steps, value, std::identity()), index);
    EXPECT_EQ(Next(steps, 20), 30);
    EXPECT_EQ(Next(steps, 99), 30);
    // The last group is filled up with a zero.
    EXPECT_EQ(CastSplit(steps, 2, true), (std::vector<std::vector<int>>{{10, 20}, {30, 0}}));

    using enum TeamMemberRankEnum;
    EXPECT_EQ(GetNextEnum(BrightDiamond, 2), TheStrongestKing);
    // Three steps lead past the last rank, so the start value comes back.
    EXPECT_EQ(GetNextEnum(BrightDiamond, 3), BrightDiamond);
}

TEST_F(MathToolsTest, PairsDesksWithTheirPCs) {
    using enum HallDecorateTypeEnum;
    EXPECT_EQ(PC2Desk(PC2), Desk2);
    EXPECT_EQ(Desk2PC(Desk6), PC6);
    // What has no partner is returned as it is.
    EXPECT_EQ(Desk2PC(Aircon), Aircon);
    EXPECT_EQ(PC_Desk_2_SceneIndex(Desk4), 4);
    EXPECT_EQ(PC_Desk_2_SceneIndex(Ground), -1);
}

TEST_F(MathToolsTest, NeighbouringCellsDoNotOverlap) {
    // At 0.95 the cells still share a strip of 0.05, which is tolerated so that rounding does not
    // make neighbours collide.
    const auto cellAt = [](float x) { return DefaultLogicRect({x, 0}, {1, 1}); };
    EXPECT_TRUE(IsOverlaps(cellAt(0), cellAt(0.5f)));
    EXPECT_FALSE(IsOverlaps(cellAt(0), cellAt(0.95f)));

    const DefaultLogicRect map({0, 0}, {2, 2});
    // The cell reaches from 1 to 2 and touches the edge of the map, which still counts as inside.
    EXPECT_TRUE(IsContains(map, cellAt(1)));
    EXPECT_FALSE(IsContains(map, cellAt(1.5f)));
}

} // namespace
} // namespace quorin
