/*
 * Brings up six windows about the shop managers of one city's stores, each from a callback that
 * first puts the game into the state the window needs. Five of them share the same staffed ground
 * floor, while the reveal of a new manager starts from the default unlocks alone. The manager ids
 * passed to the windows rely on whom that shared setup hires and whom it puts to work.
 */
#include "characters/factories/SubbranchFactory.h"
#include "playtest/GameDriver.h"
#include "playtest/ScreenSample.h"
#include "subbranch/managers/Pop_SubbranchShopManagerInfoList.h"
#include "subbranch/managers/StackPop_SubbranchNewShopManagerUnlock.h"
#include "subbranch/managers/StackPop_SubbranchShopManagerLevelUp.h"
#include "subbranch/managers/SubbranchShopManagerPlacing.h"
#include "subbranch/rivals/SubbranchShopManagerActions.h"
#include "subbranch/rules/StorefrontFloor.h"
#include "subbranch/rules/SubbranchCityUnlock.h"

namespace quorin {
namespace {

constexpr auto kCity = SubbranchCity::ChengDu;

/// ChengDu's ground floor built, three managers hired, the first at work there and shards in the bag.
void StaffTheGroundFloor() {
    // The setup goes from the city inwards, flagship, floor, then store, so that floor 0 has a
    // store before a manager is assigned to it.
    SubbranchCityUnlock::CheckDeafultUnlock();
    SubbranchCityUnlock::PurchaseFlagShip(kCity);
    StorefrontFloor(kCity, 0).TryUnlock();
    StorefrontFloor(kCity, 0).BuildStore("storefront_cafe", 0);
    // Three shards of each manager cover the hiring and leave some over in the bag.
    for (const char* shard : {"itemShopMgr3001", "itemShopMgr3002", "itemShopMgr3008"})
        SubbranchFactory{}.Grant({DefaultGoods(shard, 3)});
    SubbranchShopManagerActions::Assign(kCity, 0, "shopMgr3001");
}

const ScreenSample kInfoListSample("Pop_SubbranchShopManagerInfoList", [](GameDriver&) {
    StaffTheGroundFloor();
    Pop_SubbranchShopManagerInfoList::Open();
});

const ScreenSample kLevelUpSample("StackPop_SubbranchShopManagerLevelUp", [](GameDriver&) {
    StaffTheGroundFloor();
    StackPop_SubbranchShopManagerLevelUp::Open("shopMgr3001");
});

// shopMgr3011 is not among the managers StaffTheGroundFloor hires, so a single shard of its kind
// can show it as new.
const ScreenSample kRevealSample("StackPop_SubbranchNewShopManagerUnlock", [](GameDriver&) {
    SubbranchCityUnlock::CheckDeafultUnlock();
    SubbranchFactory{}.AddAndShowGetItem({DefaultGoods("itemShopMgr3011", 1)});
});

const ScreenSample kPlacingSample("StackPop_SubbranchPlacingShopManager", [](GameDriver&) {
    StaffTheGroundFloor();
    StackPop_SubbranchPlacingShopManager::Open(kCity, 0, {});
});

const ScreenSample kSelectSample("StackPop_SubbranchShopManagerSelect", [](GameDriver&) {
    StaffTheGroundFloor();
    StackPop_SubbranchShopManagerSelect::Open("shopMgr3008", kCity, 0, {});
});

// shopMgr3001 already holds floor 0 and shopMgr3008 is hired but unassigned, which gives the
// window two managers to swap.
const ScreenSample kSwapSample("StackPop_SubbranchSwapShopManagerView", [](GameDriver&) {
    StaffTheGroundFloor();
    StackPop_SubbranchSwapShopManagerView::Open(kCity, 0, "shopMgr3008", {});
});

} // namespace
} // namespace quorin
