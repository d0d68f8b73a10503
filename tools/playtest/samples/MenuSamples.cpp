/*
 * Defines samples for buying furniture, buying a game and taking deliveries. Each sets the
 * balances or records its popup needs, if any, and then opens it.
 */
#include "economy/goods/GoodsBagUtility.h"
#include "playtest/GameDriver.h"
#include "playtest/ScreenSample.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "screens/purchase/StackPop_BuyFitment.h"
#include "screens/purchase/StackPop_BuyGame.h"
#include "ui/popups/PopManager.h"

namespace quorin {
namespace {

const ScreenSample kBuyFitmentSample("StackPop_BuyFitment", [](GameDriver&) {
    // Short of coins by so little that the advert is offered too.
    GoodsBagUtility::Coin().Set(80, MathOperator::SetValue);
    BuyFitmentFactory::OpenBuyFitment("Dec_Desk1_1001");
});

// Both furniture samples open the same popup, so the name ends in 2 to tell this one apart.
const ScreenSample kBuyFitmentWithMaterialsSample("StackPop_BuyFitment2", [](GameDriver&) {
    // Here members are added and the coins stay as they are, the other way round from the sample
    // above.
    GoodsBagUtility::VIP().Add(2000);
    BuyFitmentFactory::OpenBuyFitment("Dec_PC1_1005");
});

const ScreenSample kBuyGameSample("StackPop_BuyGame",
                                  [](GameDriver&) { StackPop_BuyGame::Open("pcgame_1001"); });

const ScreenSample kDeliverSample("Pop_Deliver", [](GameDriver&) {
    // The delivery popup is given no list, so the pieces have to be in the decoration record
    // before it opens.
    for (const char* id : {"Dec_Desk1_1004", "Dec_PC1_1002", "Dec_Foodcourt_1003"})
        GameDataManager::HallDecorationUserData().AddDec(id, true);
    PopManager::Instance().Open(PopName::Pop_Deliver);
});

} // namespace
} // namespace quorin
