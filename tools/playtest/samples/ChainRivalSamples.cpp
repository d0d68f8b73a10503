#include "characters/factories/SubbranchFactory.h"
#include "playtest/GameDriver.h"
#include "playtest/ScreenSample.h"
#include "subbranch/rivals/Pop_SubbranchEnemyStoreMap.h"
#include "subbranch/rivals/Pop_SubbranchFindShopManager.h"
#include "subbranch/rivals/Pop_SubbranchPK.h"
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

} // namespace
} // namespace quorin
