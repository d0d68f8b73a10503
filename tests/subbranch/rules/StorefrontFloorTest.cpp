/*
 * Takes flagship floors through their life: unlocking by reputation, building, levelling up and
 * moving down, and then buys assets with diamonds. StorefrontFloor is made anew for each call from
 * a city and an index, so what one step leaves for the next lives in the saved records that the
 * tests read. Checks that can refuse return an empty optional when the step is allowed and a
 * message otherwise.
 */
#include "subbranch/rules/StorefrontFloor.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "subbranch/rules/ChainStoreFixture.h"
#include "subbranch/rules/SubbranchAssets.h"
#include "subbranch/rules/SubbranchFormula.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

class StorefrontFloorTest : public ChainStoreTest {
protected:
    // Goes through at(), so a floor that has not been added yet throws instead of reading past the
    // list.
    static SubbranchUserData_City_Storefront& Floor(int index) { return City().storefronts.at(index); }
};

TEST_F(StorefrontFloorTest, FloorsUnlockFromTheBottomByReputation) {
    EXPECT_EQ(StorefrontFloor(kChengDu, 0).TryUnlock(), std::nullopt);
    const std::int64_t needed = Subbranch::GetCityStorefrontConfig(kChengDu, 1)->NeedReputation;
    // Without a positive requirement the refusal below would prove nothing.
    ASSERT_GT(needed, 0);
    EXPECT_EQ(StorefrontFloor(kChengDu, 1).TryUnlock(), "Msg_UnlockStorefrontReputationLack");
    GoodsBagUtility::Reputation().Add(Subbranch::GetCityStorefrontConfig(kChengDu, 2)->NeedReputation);
    // The reputation now suffices for floor 2, so the order of floors alone holds it back.
    EXPECT_EQ(StorefrontFloor(kChengDu, 2).TryUnlock(), "Msg_UnlockStorefrontNeedUnlockPrev");
    EXPECT_EQ(StorefrontFloor(kChengDu, 1).TryUnlock(), std::nullopt);
    // Reputation is a threshold, not a price: if floor 1 had used any up, floor 2 would now fall
    // short.
    EXPECT_EQ(StorefrontFloor(kChengDu, 2).TryUnlock(), std::nullopt);
    EXPECT_EQ(City().storefronts.size(), 3u);
}

TEST_F(StorefrontFloorTest, BuildingNeedsTheFloorBelowAndStartsProductionWhenDone) {
    // Adds the records directly, unlocked but unbuilt, so that reputation plays no part here.
    for (int floor = 0; floor < 2; ++floor)
        City().storefronts.push_back({.level = 1, .index = floor});
    EXPECT_NE(StorefrontFloor(kChengDu, 1).CanStartBuild(), std::nullopt);
    EXPECT_EQ(StorefrontFloor(kChengDu, 0).CanStartBuild(), std::nullopt);
    ASSERT_TRUE(StorefrontFloor(kChengDu, 0).BuildStore(kCafe, 30));
    EXPECT_TRUE(Floor(0).hasBuild);
    EXPECT_EQ(Floor(0).buildEndTime, Now() + 30);
    // The award clock is set to the end of the build, so the 30 seconds of building earn nothing.
    EXPECT_EQ(Subbranch::GetStoreFrontAwardUserData(kChengDu, 0)->lastGetAwardTime, Now() + 30);
    // Floor 0 counts as built once its build has started; floor 1 need not wait for the timer.
    EXPECT_EQ(StorefrontFloor(kChengDu, 1).CanStartBuild(), std::nullopt);
    StorefrontFloor(kChengDu, 0).ClearBuildCD();
    EXPECT_EQ(StorefrontFloor(kChengDu, 0).BuildLeft(Now()), 0);
}

TEST_F(StorefrontFloorTest, ALevelUpPaysWhatWaitsThenChargesAndBuilds) {
    BuiltFloor(0, 12, false);
    const std::int64_t price = StorefrontFloor(kChengDu, 0).LevelUpPrice();
    // Holds exactly the price, so whatever is left after the level-up must be income paid out on
    // the way.
    GoodsBagUtility::Diamond().Set(price, MathOperator::SetValue);
    // Read for level 1 before the call, because the build time depends on the level being left.
    const int buildTime = SubbranchFormula::GetBuildTime(*Subbranch::GetCityStorefrontConfig(kChengDu, 0), 1);
    ASSERT_TRUE(StorefrontFloor(kChengDu, 0).LevelUp());
    // 12 of 20 seconds of 11 diamonds were waiting.
    EXPECT_EQ(Diamonds(), 6);
    EXPECT_EQ(Floor(0).level, 2);
    EXPECT_EQ(Floor(0).buildEndTime, Now() + buildTime);
    EXPECT_EQ(StorefrontFloor(kChengDu, 0).CanLevelUp(), "钻石不足");
    // The purse is unchanged, yet the message is now the one for the top level, not the one for
    // missing diamonds.
    Floor(0).level = kFloorMaxLevel;
    EXPECT_EQ(StorefrontFloor(kChengDu, 0).CanLevelUp(), "建筑已满级");
}

TEST_F(StorefrontFloorTest, EveryFloorsCurvesStayInRangeToTheTopLevel) {
    for (const SubbranchCfg& city : GameDataManager::SubbranchCfgs().DesList()) {
        for (const SubbranchCfg_FlagshipCfgs& floor : city.FlagshipCfgs) {
            for (int level = 1; level <= kFloorMaxLevel; ++level) {
                SCOPED_TRACE(city.ID + " " + std::to_string(floor.FloorIndex) + " " + std::to_string(level));
                EXPECT_GT(SubbranchFormula::GetSecondDelay(floor, level), 0);
                EXPECT_GT(SubbranchFormula::GetPerAwardBase(floor, level), 0);
                // Rounding turns an infinite value into the largest integer, so a price equal to
                // that limit would mean the curve has overflowed.
                EXPECT_LT(SubbranchFormula::GetlevelupPrice(floor, level),
                          std::numeric_limits<std::int64_t>::max());
                EXPECT_LT(SubbranchFormula::GetBuildTime(floor, level), std::numeric_limits<int>::max());
            }
        }
    }
}

TEST_F(StorefrontFloorTest, ATopFloorMovesDownOntoTheFirstUnbuiltBelowIt) {
    for (int floor = 0; floor < kFlagshipFloors; ++floor)
        City().storefronts.push_back({.level = 1, .index = floor});
    // The only built floor, with values unlike the defaults, so that a move shows in every field
    // checked below.
    Floor(5) = {.level = 7, .index = 5, .hasBuild = true, .id = kCafe, .buildEndTime = 5, .buildTimeMax = 9};
    auto& placing = GameDataManager::SubbranchShopManagerUserData().placing;
    // Same floor number in another city: clearing placings by floor alone would wrongly remove
    // this one too.
    placing.push_back({.city = "XiAn", .floor = 5, .id = "shopMgr3002"});
    placing.push_back({.city = "ChengDu", .floor = 5, .id = kManager});
    StorefrontFloor::CompactFloors(kChengDu);
    // Floors 0 to 3 are empty as well, but the search runs downwards from the top and stops at the
    // nearest, 4.
    EXPECT_TRUE(Floor(4).hasBuild);
    EXPECT_EQ(Floor(4).level, 7);
    EXPECT_EQ(Floor(4).id, kCafe);
    // The record takes the index of its new place; a plain copy would still say 5.
    EXPECT_EQ(Floor(4).index, 4);
    EXPECT_FALSE(Floor(5).hasBuild);
    EXPECT_EQ(Floor(5).level, 1);
    // The top floor of another city keeps its manager.
    ASSERT_EQ(placing.size(), 1u);
    EXPECT_EQ(placing.front().city, "XiAn");
}

TEST_F(StorefrontFloorTest, AssetsListOnSaleThenLockedThenOwned) {
    const auto page = SubbranchAssetsUtility::GetPage(0);
    ASSERT_GE(page.size(), 2u);
    EXPECT_FALSE(page.front().isLocking);
    EXPECT_TRUE(page.back().isLocking);
    // A copy made before the purchase. When it is offered again below it still describes an unsold
    // item, so the answer AlreadyOwned has to come from the saved state.
    const SubbranchAssetsViewModel first = page.front();
    GoodsBagUtility::Diamond().Set(first.itemPrice, MathOperator::SetValue);
    const std::int64_t reputation = GoodsBagUtility::Reputation().GetGoodsCount();
    EXPECT_EQ(SubbranchAssetsUtility::Buy(first), SubbranchAssetsUtility::Purchase::Bought);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(GoodsBagUtility::Reputation().GetGoodsCount(), reputation + first.itemAward);
    EXPECT_EQ(SubbranchAssetsUtility::Buy(first), SubbranchAssetsUtility::Purchase::AlreadyOwned);
    const auto after = SubbranchAssetsUtility::GetPage(0);
    // The bought item has moved to the end, behind the locked ones, and a locked one now leads the
    // page.
    EXPECT_EQ(after.back().itemID, first.itemID);
    EXPECT_EQ(SubbranchAssetsUtility::Buy(after.front()), SubbranchAssetsUtility::Purchase::Locked);
}

} // namespace
} // namespace quorin
