/*
 * Checks the player's bag of goods from single counts up to claims, wording and the use of items.
 * Changes go through a BagGoodsOperation, which either applies a change whole and announces it or
 * leaves the count alone. Award claims and item use build on those same counts, so the tests read
 * their results back through GoodsBagUtility, and events are collected by a listener set up before
 * the change.
 */
#include "config/settings/GameSettings.h"
#include "core/events/EventArgs.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/operations/GetGoodsAwardsOperation.h"
#include "economy/operations/UseConsumeGoodsItemOperation.h"
#include "economy/rules/AwardHelper.h"
#include "economy/rules/ConsumeHelper.h"
#include "save/GameDataManager.h"
#include "save/KeyValueTools.h"
#include "support/SavedGameTest.h"

#include <cstdint>
#include <gmock/gmock.h>
#include <memory>
#include <string_view>

namespace quorin {

namespace {

using GoodsBagTest = SavedGameTest;

TEST_F(GoodsBagTest, AChangeOutOfRangeIsRefusedWholeAndUnannounced) {
    using enum MathOperator;
    const auto changes = Hear<OnBagGoodsItemCountChangedArgs>(MEventType::OnBagGoodsItemCountChanged);
    const BagGoodsOperation item = GoodsBagUtility::GetGoods("item1001");
    const std::int64_t max = item.GetMaxCount();
    // Each step starts from the count the one before left, so the order matters. From 5, releasing
    // 6 is refused and adding -2 gives 3; adding the maximum to 3 would pass the limit and is
    // refused, not capped; times 4 gives 12.
    const struct {
        MathOperator op;
        std::int64_t value;
        std::int64_t after;
    } steps[] = {{Release, 5, 0}, {Add, 5, 5},   {Add, 0, 5},  {Release, 6, 5},
                 {Add, -2, 3},    {Add, max, 3}, {Mul, 4, 12}, {SetValue, max, max}};

    for (const auto& [op, value, after] : steps) {
        const std::int64_t before = item.GetGoodsCount();
        changes->clear();
        // The result tells whether the count changed, so adding 0 returns false just like a
        // refusal.
        EXPECT_EQ(item.Set(value, op), before != after);
        EXPECT_EQ(item.GetGoodsCount(), after);
        ASSERT_EQ(changes->size(), before != after ? 1U : 0U);
        for (const auto& change : *changes)
            EXPECT_EQ(std::pair(change.prevCount, change.currentCount), std::pair(before, after));
    }
    // A game's ID is no bag item: the change is refused and the ID logged as invalid.
    EXPECT_FALSE(GoodsBagUtility::GetGoods("pcgame_1001").Add(1));
    EXPECT_EQ(m_Log->Take("ID不合法"), 1);
}

TEST_F(GoodsBagTest, TheFirstOfAnItemIsSavedAndTheStartingCoinsAreGivenOnce) {
    // Spending exactly the starting coins leaves 0, so a second grant after Away would show up as
    // a count above 0.
    EXPECT_TRUE(GoodsBagUtility::Coin().ReleaseItem(GameDataManager::GameSetting().DefaultCoins));
    GoodsBagUtility::GetGoods("item1001").Add(5);
    Away(1);
    EXPECT_EQ(GoodsBagUtility::Coin().GetGoodsCount(), 0);
    EXPECT_EQ(GoodsBagUtility::GetGoods("item1001").GetGoodsCount(), 5);
}

TEST_F(GoodsBagTest, MembersReadAsTheLargerOfBagAndPreferenceUntilARestart) {
    GoodsBagUtility::VIP().Set(100, MathOperator::SetValue);
    // Written past the bag, which still holds 100. The larger value, 120, is read until Clear,
    // after which the bag's 100 counts again.
    KeyValueTools::SetLong("goods_vip", 120);
    EXPECT_EQ(GoodsBagUtility::VIP().GetGoodsCount(), 120);
    GoodsBagUtility::Clear();
    EXPECT_EQ(GoodsBagUtility::VIP().GetGoodsCount(), 100);
}

TEST_F(GoodsBagTest, AClaimMultipliesPaysAndShowsOneEntryPerGoods) {
    // The two experience entries merge into 50 + 25 = 75, doubled to 150, and stand where the
    // first one stood. Diamonds become 12400, shown as 12.4K.
    GetGoodsAwardsOperation claim({{"goods_exp", 50}, {"goods_diamond", 6200}, {"goods_exp", 25}});
    claim.mul = 2;
    EXPECT_TRUE(claim.ClaimAwards());
    EXPECT_EQ(GoodsBagUtility::Exp().GetGoodsCount(), 150);
    EXPECT_THAT(m_Messages->shown,
                testing::ElementsAre("<Sprite=icon_exp/> x150 <Sprite=icon_diamond/> x12.4K "));
}

TEST_F(GoodsBagTest, AwardsAndCostsArePutIntoWords) {
    // The flat list is read as pairs of ID and count. The pair with the empty ID and the last ID
    // without a count are dropped. Experience with count 0 is kept: the award message omits it,
    // the cost text shows x0.
    const auto goods = DefaultGoods::Parse(
        {"goods_gold", "999", "", "1", "goods_reputation", "12345", "goods_exp", "0", "odd"});
    EXPECT_EQ(AwardHelper::GetAwardsMessage(goods),
              "<Sprite=icon_coin/> x999  <Sprite=icon_reputation/> x12.3K");
    EXPECT_EQ(ConsumeHelper::ConvertToString(goods), "Needs: Coins x999, Reputation x12.3K, Experience x0");
    EXPECT_EQ(AwardHelper::ConvertToString("goods_vip", "3"), "Members +3");
    EXPECT_EQ(AwardHelper::ConvertToString("goods_vip", "3", true), "Reward: 3 members");
    EXPECT_EQ(AwardHelper::ConvertToString("goods_chip", "2"), "Chips x2");
}

TEST_F(GoodsBagTest, AnItemIsSpentOnlyWhenItsEffectCanBeHad) {
    struct Snack final : IUseConsumeRealize {
        // The first use raises experience to 1, which shuts out the next one.
        bool CanUse() override { return GoodsBagUtility::Exp().GetGoodsCount() == 0; }
        bool Use() override { return GoodsBagUtility::Exp().Add(1); }
    };
    struct Snacks final : UseGoodsRealizers {
        std::unique_ptr<IUseConsumeRealize> Find(std::string_view) override {
            return std::make_unique<Snack>();
        }
    };
    App::Provide<UseGoodsRealizers>(std::make_shared<Snacks>());
    const auto uses = Hear<OnUseConsumeGoodsArgs>(MEventType::OnUseConsumeGoods);
    const BagGoodsOperation item = GoodsBagUtility::GetGoods("item1001");
    item.Add(2);
    // Three are refused because only two are held. The last call fails on CanUse although one item
    // is left, and that item must stay in the bag.
    EXPECT_FALSE(item.UseItem(3));
    EXPECT_TRUE(item.UseItem(1));
    EXPECT_FALSE(item.UseItem(1));
    EXPECT_EQ(item.GetGoodsCount(), 1);
    EXPECT_EQ(uses->size(), 1U);
}

} // namespace

} // namespace quorin
