/*
 * Checks the purchase that raises the storefront and the errand that pays an award, on a saved
 * game with small config rows in place of the usual ones. Both tests compare the coins with a
 * count taken beforehand, so a refused or repeated operation can be seen to change nothing.
 */
#include "characters/expatriates/ExpatriateController.h"
#include "characters/expatriates/ExpatriatesMissionOperation.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/street/OutsideLevelupPurchaseOperation.h"
#include "config/hall/HallOutsideCfgs.h"
#include "config/people/ExpatriatesCfgs.h"
#include "economy/goods/GoodsBagUtility.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallOutSideUserData.h"
#include "support/SavedGameTest.h"
#include "support/TableRows.h"

namespace quorin {
namespace {

using StreetAndErrandRulesTest = SavedGameTest;

TEST_F(StreetAndErrandRulesTest, TheStorefrontRisesToItsTopLevelAndThenCostsNothing) {
    SetRows<HallOutsideCfgs>(R"(
        {"ID": "a", "Level": 1, "ConsumeCoin": 7, "OutSideFlyerRecoverCycleSecond": 60},
        {"ID": "b", "Level": 2, "ConsumeCoin": 9, "OutSideFlyerRecoverCycleSecond": 50})");
    const std::int64_t coins = GoodsBagUtility::Coin().GetGoodsCount();

    for (const bool succeeds : {true, false}) {
        OutsideLevelupPurchaseOperation levelUp;
        levelUp.playLvupSound = false;
        EXPECT_EQ(levelUp.Purchase(), succeeds);
        EXPECT_EQ(GameDataManager::HallOutSideUserData().Level, 2);
        // Rising to level 2 charges the 7 on the row of level 1, not the 9 on the row of level 2.
        // The refused second round leaves the total at 7.
        EXPECT_EQ(GoodsBagUtility::Coin().GetGoodsCount(), coins - 7);
    }
    EXPECT_EQ(m_Messages->shown.back(), "Already at the top level");
}

TEST_F(StreetAndErrandRulesTest, AnErrandPaysOnceAndOnlyWhenItIsDue) {
    SetRows<ExpatriatesCfgs>(
        R"({"ID": "errand", "WaitTime": 60, "Awards": [{"GoodsID": "goods_gold", "GoodsCount": 600}]})");
    GameFactoryManager::Instance().Init();
    const std::int64_t coins = GoodsBagUtility::Coin().GetGoodsCount();
    const ExpatriatesMissionOperation errand("errand");

    ASSERT_TRUE(errand.AcceptMission());
    // None of the 60 seconds has passed, so this pays nothing and must leave the errand running
    // for the later completion.
    errand.CompleteMission();
    EXPECT_EQ(GoodsBagUtility::Coin().GetGoodsCount(), coins);

    Skip(62);
    EXPECT_TRUE(ExpatriateController::Instance().IsMissionOver());
    errand.CompleteMission();
    // The errand was closed by the call before, so the award stays at 600 and a single message is
    // shown.
    errand.CompleteMission();
    EXPECT_EQ(GoodsBagUtility::Coin().GetGoodsCount(), coins + 600);
    EXPECT_EQ(m_Messages->shown, std::vector<std::string>{"<Sprite=icon_coin/> x600"});
    EXPECT_FALSE(ExpatriateController::Instance().GetRunningMission());
}

} // namespace
} // namespace quorin
