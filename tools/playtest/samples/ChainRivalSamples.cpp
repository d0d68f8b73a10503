#include "characters/factories/SubbranchFactory.h"
#include "playtest/GameDriver.h"
#include "playtest/ScreenSample.h"
#include "subbranch/rivals/Pop_SubbranchEnemyStoreMap.h"
#include "subbranch/rivals/Pop_SubbranchFindShopManager.h"
#include "subbranch/rivals/Pop_SubbranchPK.h"
#include "subbranch/rivals/Pop_SubbranchShopManagerSelectList.h"
#include "subbranch/rivals/SubbranchShopManagerActions.h"
#include "subbranch/rules/StorefrontFloor.h"
#include "subbranch/rules/SubbranchCityUnlock.h"

namespace quorin {
namespace {

constexpr auto kRivalCity = SubbranchCity::ChengDu;

const ScreenSample kEnemyStoreMapSample("Pop_SubbranchEnemyStoreMap", [](GameDriver&) {
    SubbranchCityUnlock::CheckDeafultUnlock();
    SubbranchCityUnlock::PurchaseFlagShip(kRivalCity);
    Pop_SubbranchEnemyStoreMap::OpenFor(kRivalCity);
});

const ScreenSample kFindShopManagerSample("Pop_SubbranchFindShopManager", [](GameDriver&) {
    SubbranchCityUnlock::CheckDeafultUnlock();
    Pop_SubbranchFindShopManager::OpenPop();
});

const ScreenSample kPKSample("Pop_SubbranchPK", [](GameDriver&) {
    SubbranchCityUnlock::CheckDeafultUnlock();
    SubbranchCityUnlock::PurchaseFlagShip(kRivalCity);
    SubbranchFactory{}.AddAndShowGetItem({DefaultGoods("itemShopMgr3001", 1)});
    SubbranchPKViewModel model;
    model.RefreshModels(kRivalCity, 0);
    Pop_SubbranchPK::OpenFor(std::make_shared<SubbranchPKDuel>(std::move(model)));
});

const ScreenSample kManagersSample("Pop_SubbranchShopManagerSelectListView", [](GameDriver&) {
    SubbranchCityUnlock::CheckDeafultUnlock();
    SubbranchCityUnlock::PurchaseFlagShip(kRivalCity);
    StorefrontFloor(kRivalCity, 0).TryUnlock();
    StorefrontFloor(kRivalCity, 0).BuildStore("storefront_cafe", 0);
    for (const char* shard : {"itemShopMgr3001", "itemShopMgr3002", "itemShopMgr3008"})
        SubbranchFactory{}.AddAndShowGetItem({DefaultGoods(shard, 1)});
    SubbranchShopManagerActions::Assign(kRivalCity, 0, "shopMgr3001");
    Pop_SubbranchShopManagerSelectList::OpenFor(kRivalCity, 0);
});

} // namespace
} // namespace quorin
