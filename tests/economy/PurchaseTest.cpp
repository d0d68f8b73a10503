/*
 * Checks purchases from the shared base operation up to decorations, games, PC components and the
 * VIP room. A purchase tests its conditions, then its costs, and only then pays and grants the
 * goods, so a refusal must leave both coins and goods untouched. The fixture starts each test with
 * a fixed fortune and measures spending as what is missing from it. Later tests follow the goods
 * onward, through delivery, use and levels.
 */
#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/PcComponentCfgs.h"
#include "config/hall/PcGameCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/events/EventArgs.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/operations/HallDecPurchaseOperation.h"
#include "economy/operations/HallPCGamePurchaseOperation.h"
#include "economy/operations/PCComponentLevelUpPurchaseOperation.h"
#include "economy/operations/UnlockVipRoomPurchaseOperation.h"
#include "economy/operations/UseHallDecOperation.h"
#include "economy/rules/AffectHelper.h"
#include "save/GameDataManager.h"
#include "save/models/DeliverObserveInfo.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/progress/PcComponentUserData.h"
#include "save/records/progress/PcGameUserData.h"
#include "support/SavedGameTest.h"

#include <cstdint>
#include <gmock/gmock.h>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

namespace {

constexpr std::int64_t kFortune = 1'000'000'000'000;

class PurchaseTest : public SavedGameTest {
protected:
    // Set, not added, so that the starting coins do not disturb the sum that Spent relies on.
    PurchaseTest() { GoodsBagUtility::Coin().Set(kFortune, MathOperator::SetValue); }

    // Right only while nothing but purchases touches the coins; a test that earns or sets coins in
    // between would falsify it.
    static std::int64_t Spent() { return kFortune - GoodsBagUtility::Coin().GetGoodsCount(); }
    static HallDecStateEnum StateOf(std::string_view id) {
        return GameDataManager::HallDecorationUserData().CheckState(id);
    }
};

// A purchase with conditions and costs the test can choose freely. It counts how often the goods
// were granted, which shows whether a refusal stopped before that step.
struct SamplePurchase final : BasePurchaseOperation {
    std::vector<DefaultConditioin> GetPurchaseCondition() const override { return conditions; }
    std::vector<DefaultConsume> GetPurchaseConsume() const override { return costs; }
    // The count is at least 1 after the increment, so granting always reports success.
    bool SetClaimGoods() override { return ++grants > 0; }

    std::vector<DefaultConditioin> conditions;
    std::vector<DefaultConsume> costs;
    int grants = 0;
};

TEST_F(PurchaseTest, ARefusalNamesTheFirstLackAndCostsNothing) {
    SamplePurchase purchase;
    // The coin condition is met, so the first lack is the 500 members; the 600 must not be
    // mentioned.
    purchase.conditions = {{"needCoins", "1"}, {"needVIP", "500"}, {"needVIP", "600"}};
    purchase.costs = {GetCoinConsume(5)};
    EXPECT_FALSE(purchase.Purchase());
    // The second refusal is silent, so the list of messages still holds just the one from the
    // first.
    purchase.showMessage = false;
    EXPECT_FALSE(purchase.Purchase());
    EXPECT_THAT(m_Messages->shown, testing::ElementsAre("Needs 500 club members"));
    EXPECT_EQ(purchase.grants + Spent(), 0);
}

TEST_F(PurchaseTest, TwoCostsInOneItemAreAddedUp) {
    GoodsBagUtility::Chip().Set(150, MathOperator::SetValue);
    SamplePurchase purchase;
    // Each chip cost alone is covered by the 150 chips, but their sum of 200 is not. The message
    // must name the sum, and leave out the coins, which are there.
    purchase.costs = {{"goods_chip", "100"}, GetCoinConsume(5), {"goods_chip", "100"}};
    EXPECT_FALSE(purchase.Purchase());
    EXPECT_THAT(m_Messages->shown, testing::ElementsAre("Needs: Chips x200"));
    EXPECT_EQ(purchase.grants + Spent(), 0);

    // Now exactly 200 chips are held, and a purchase may use up the last one.
    GoodsBagUtility::Chip().Add(50);
    EXPECT_TRUE(purchase.Purchase());
    EXPECT_EQ(GoodsBagUtility::Chip().GetGoodsCount(), 0);
    EXPECT_EQ(Spent(), 5);
}

TEST_F(PurchaseTest, AnAdvertMakesUpForTheCoinsAlone) {
    const struct {
        std::vector<DefaultConditioin> conditions;
        std::int64_t chips;
        // The coins fall short in all three cases. An unmet condition or a single missing chip
        // still refuses, so only the coin gap is bridged. The granted case has to come last,
        // because it empties the coins that the fixture set just once.
        bool isGranted;
    } cases[] = {{{{"needVIP", "500"}}, 100, false}, {{}, 101, false}, {{}, 100, true}};

    for (const auto& [conditions, chips, isGranted] : cases) {
        GoodsBagUtility::Chip().Set(100, MathOperator::SetValue);
        SamplePurchase purchase;
        purchase.conditions = conditions;
        purchase.costs = {GetCoinConsume(2 * kFortune), {"goods_chip", std::to_string(chips)}};

        EXPECT_EQ(purchase.PurchaseWithAllCoins(), isGranted) << chips;
        EXPECT_EQ(purchase.grants, isGranted ? 1 : 0);
        // A grant takes the whole balance, not the price of twice that, and a refusal takes
        // nothing.
        EXPECT_EQ(Spent(), isGranted ? kFortune : 0);
        EXPECT_EQ(GoodsBagUtility::Chip().GetGoodsCount(), isGranted ? 0 : 100);
    }
}

TEST_F(PurchaseTest, APcIsBoughtOnceAndNeedsItsDesk) {
    // Read before buying, because the income the PC adds can only be seen as a difference.
    const std::int64_t income = AffectHelper::GetPurchasedAwardTotal(AffectTypeEnum::placeAward);
    EXPECT_TRUE(HallDecPurchaseOperation("Dec_PC1_1001").Purchase());
    EXPECT_FALSE(HallDecPurchaseOperation("Dec_PC1_1001").Purchase());
    // The second purchase was refused, so the coins spent equal one price.
    EXPECT_EQ(Spent(),
              GameDataManager::HallDecoratCfgs().FindConfig("Dec_PC1_1001")->BuyConsumes[0].GoodsCount);
    EXPECT_GT(AffectHelper::GetPurchasedAwardTotal(AffectTypeEnum::placeAward), income);

    // Owning the PC is not enough while desk 1 is not set up. The desk therefore has to be bought
    // and put to use before the PC's second try below.
    EXPECT_FALSE(UseHallDecOperation("Dec_PC1_1001").Use());
    EXPECT_EQ(m_Messages->shown.back(), "Set up desk 1 first");
    HallDecPurchaseOperation("Dec_Desk1_1001").Purchase();
    UseHallDecOperation("Dec_Desk1_1001").Use();
    UseHallDecOperation("Dec_PC1_1001").Use();
    Away(1);
    EXPECT_EQ(StateOf("Dec_PC1_1001"), HallDecStateEnum::Using);
}

TEST_F(PurchaseTest, ADecorationIsUsedOnlyOnceItIsDelivered) {
    const std::string id = "Dec_Desk1_1002";
    GoodsBagUtility::VIP().Add(100'000);
    HallDecPurchaseOperation("Dec_Desk1_1001").Purchase();
    ASSERT_TRUE(HallDecPurchaseOperation(id).Purchase());
    const auto arrivals = Hear<OnDeliverCompleteArgs>(MEventType::OnDeliverComplete);
    DeliverObserveInfo watch(id);
    // Fills in the remaining time, which Skip below needs in order to jump to the moment of
    // delivery.
    watch.UpdateRemain();
    // Too early: the decoration must stay in delivery, and the attempt must not take effect later
    // either, as the state after arrival is HasBuy and not Using.
    UseHallDecOperation(id).Use();
    EXPECT_EQ(StateOf(id), HallDecStateEnum::Deliver);

    Skip(watch.TimeRemain());
    watch.UpdateRemain();
    // The repeated update shows that an arrival is announced once, not at every update after it.
    watch.UpdateRemain();
    EXPECT_EQ(arrivals->size(), 1U);
    EXPECT_EQ(StateOf(id), HallDecStateEnum::HasBuy);
    UseHallDecOperation(id).Use();
    EXPECT_EQ(StateOf(id), HallDecStateEnum::Using);
}

TEST_F(PurchaseTest, AGameCostsEachNextLevelsPriceUpToItsHighest) {
    const PcGameCfg& game = *GameDataManager::PcGameCfgs().FindConfig("pcgame_1001");
    GoodsBagUtility::VIP().Add(10'000'000);
    std::int64_t price = 0;
    // Starts at 2 because the game is already owned at level 1. With a highest level of 3, the
    // loop would buy twice and add up the prices listed for levels 2 and 3.
    for (int level = 2; level <= game.MaxLevel(); ++level) {
        ASSERT_TRUE(HallPCGamePurchaseOperation(game.ID).Purchase());
        price += std::stoll(game.GetGameLVsByLv(level)->LevelUpConsumeCoins);
    }
    EXPECT_FALSE(HallPCGamePurchaseOperation(game.ID).Purchase());
    EXPECT_EQ(GameDataManager::PcGameUserData().GetState(game.ID), PCGameStateEnum::MaxLevel);
    EXPECT_EQ(Spent(), price);
}

TEST_F(PurchaseTest, AComponentTakesItsMaterialsAndStopsAtTheLastModel) {
    const auto cpu = PCComponentTypeEnum::CPU;
    // A reference into the user data: it follows the purchase below, and writing to it changes the
    // component's saved level.
    int& level = GameDataManager::PcComponentUserData().Find(cpu)->Level;
    EXPECT_FALSE(PCComponentLevelUpPurchaseOperation(cpu).Purchase());
    // The cost of an upgrade stands in the row of the level it leads to, so going from 1 to 2
    // takes the materials of row 2. Exactly that many chips are added, and none may remain.
    GoodsBagUtility::Chip().Add(
        GameDataManager::PcComponentCfgs().Find(cpu, 2)->LevelUpConsume[0].GoodsCount);
    EXPECT_TRUE(PCComponentLevelUpPurchaseOperation(cpu).Purchase());
    EXPECT_EQ(level, 2);
    EXPECT_EQ(GoodsBagUtility::Chip().GetGoodsCount(), 0);

    // Levels count from 1, so the number of models is also the last level, and from there no
    // further purchase is possible.
    level = static_cast<int>(GameDataManager::PcComponentCfgs().Find(cpu).size());
    EXPECT_FALSE(PCComponentLevelUpPurchaseOperation(cpu).Purchase());
}

TEST_F(PurchaseTest, TheVipRoomIsPaidForOnce) {
    EXPECT_TRUE(UnlockVipRoomPurchaseOperation().Purchase());
    // The second attempt comes after Away, so the unlocking has to outlast it; the coins spent
    // must still equal one price.
    Away(1);
    EXPECT_FALSE(UnlockVipRoomPurchaseOperation().Purchase());
    EXPECT_EQ(Spent(), GameDataManager::GameSetting().UnlockVIPRoom);
}

} // namespace

} // namespace quorin
