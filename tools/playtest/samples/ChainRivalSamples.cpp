/*
 * Defines screen samples for the rival-store screens of one city, pairing each screen's name with
 * a callback that brings the save into a fitting state and then opens the screen. The callbacks
 * start with the default unlock, and most go on to buy the city's flagship; the debris samples
 * share OpenDebrisStore for that. What they write stays in the save data, so a callback sets up
 * what it needs itself and doesn't count on another having run.
 */
#include "characters/factories/SubbranchFactory.h"
#include "playtest/GameDriver.h"
#include "playtest/ScreenSample.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchUserData_City.h"
#include "subbranch/rivals/Pop_SubbranchEnemyPKDebris.h"
#include "subbranch/rivals/Pop_SubbranchFindShopManager.h"
#include "subbranch/rivals/Pop_SubbranchPK.h"
#include "subbranch/rivals/Pop_SubbranchShopManagerSelectList.h"
#include "subbranch/rivals/Stack_SubbranchDebrisScrollView.h"
#include "subbranch/rivals/SubbranchEnemyStoreMapViewController.h"
#include "subbranch/rivals/SubbranchEnemyStoreRules.h"
#include "subbranch/rivals/SubbranchShopManagerActions.h"
#include "subbranch/rules/StorefrontFloor.h"
#include "subbranch/rules/SubbranchCityUnlock.h"

namespace quorin {
namespace {

// Shared by the helper and the samples, so that the city prepared is also the city shown.
constexpr auto kRivalCity = SubbranchCity::ChengDu;

const ScreenSample kEnemyStoreMapSample("Window_SubbranchEnemyStoreMapView", [](GameDriver&) {
    SubbranchCityUnlock::CheckDeafultUnlock();
    SubbranchCityUnlock::PurchaseFlagShip(kRivalCity);
    SubbranchEnemyStoreMapViewController::Instance().OpenView(kRivalCity);
});

/// A city whose first two stores are bought, so that its debris store is open.
void OpenDebrisStore() {
    SubbranchCityUnlock::CheckDeafultUnlock();
    SubbranchCityUnlock::PurchaseFlagShip(kRivalCity);
    SubbranchEnemyStoreRules::UnlockFirstIfNeed(kRivalCity);
    // With no record for the city the two stores are skipped without an error, and the item below
    // is still handed out.
    if (SubbranchUserData_City* city = Subbranch::GetCityUserData(kRivalCity)) {
        // Emptied first so that the loop starts from no entries, whatever the calls above or an
        // earlier run left here.
        city->beatEnemys.clear();
        for (int store = 0; store < 2; ++store)
            city->AddBeatEnemys({.State = EnemyStoreState::Buy, .hasBuy = true});
    }
    SubbranchFactory{}.AddAndShowGetItem({DefaultGoods("itemShopMgr3001", 1)});
}

const ScreenSample kDebrisStoreSample("Pop_SubbranchEnemyPKDebris", [](GameDriver&) {
    OpenDebrisStore();
    Pop_SubbranchEnemyPKDebris::Open(kRivalCity);
});

const ScreenSample kDebrisGridSample("Stack_SubbranchDebrisScrollView", [](GameDriver&) {
    OpenDebrisStore();
    // The session is a temporary that lives until the end of this statement, so a reference into
    // its pool must not be kept beyond Open.
    Stack_SubbranchDebrisScrollView::Open(SubbranchPKDebrisSession(kRivalCity).Pool());
});

const ScreenSample kDebrisCardsSample("Pop_SubbranchDebrisCardChoice", [](GameDriver&) {
    OpenDebrisStore();
    // Here the session is held by a shared pointer, so the popup can keep it after this callback
    // returns.
    PKDebrisAwardChose::Open(std::make_shared<SubbranchDebrisStoreSession>(kRivalCity));
});

const ScreenSample kFindShopManagerSample("Pop_SubbranchFindShopManager", [](GameDriver&) {
    // The popup is opened without a city, so no flagship is bought for it.
    SubbranchCityUnlock::CheckDeafultUnlock();
    Pop_SubbranchFindShopManager::Open();
});

const ScreenSample kPKSample("Pop_SubbranchPK", [](GameDriver&) {
    SubbranchCityUnlock::CheckDeafultUnlock();
    SubbranchCityUnlock::PurchaseFlagShip(kRivalCity);
    SubbranchFactory{}.AddAndShowGetItem({DefaultGoods("itemShopMgr3001", 1)});
    // The model has to be filled before it is moved into the duel; after the move it must not be
    // read here.
    SubbranchPKViewModel model;
    model.RefreshModels(kRivalCity, 0);
    Pop_SubbranchPK::Open(std::make_shared<SubbranchPKDuel>(std::move(model)));
});

const ScreenSample kManagersSample("Pop_SubbranchShopManagerSelectListView", [](GameDriver&) {
    SubbranchCityUnlock::CheckDeafultUnlock();
    SubbranchCityUnlock::PurchaseFlagShip(kRivalCity);
    // The order matters: the floor is opened, then a store is built on it, and a manager is
    // assigned to it last.
    StorefrontFloor(kRivalCity, 0).TryUnlock();
    StorefrontFloor(kRivalCity, 0).BuildStore("storefront_cafe", 0);
    for (const char* shard : {"itemShopMgr3001", "itemShopMgr3002", "itemShopMgr3008"})
        SubbranchFactory{}.Grant({DefaultGoods(shard, 1)});
    // The manager named here is the one whose item, itemShopMgr3001, was granted in the loop, so
    // the granting has to come first.
    SubbranchShopManagerActions::Assign(kRivalCity, 0, "shopMgr3001");
    Pop_SubbranchShopManagerSelectList::Open(kRivalCity, 0);
});

} // namespace
} // namespace quorin
