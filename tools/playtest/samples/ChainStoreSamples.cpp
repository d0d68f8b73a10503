/*
 * Defines screen samples for the chain's flagship, city purchase, store style and offline award
 * screens. The flagship and style samples need a furnished building and get it from OpenChengDu,
 * which writes to the save through the game's own rules. The other two open their popup with
 * little or no preparation.
 */
#include "economy/goods/GoodsBagUtility.h"
#include "playtest/GameDriver.h"
#include "playtest/ScreenSample.h"
#include "save/GameDataManager.h"
#include "subbranch/flagship/SubbranchFlagshipStoreView.h"
#include "subbranch/popups/Pop_SubbranchClaimOffline.h"
#include "subbranch/popups/Pop_SubbranchStyleSelectList.h"
#include "subbranch/popups/Pop_SubbranchUnlockCity.h"
#include "subbranch/rules/StorefrontFloor.h"
#include "subbranch/rules/SubbranchCityUnlock.h"
#include "ui/views/WindowManager.h"

namespace quorin {
namespace {

constexpr auto kChengDu = SubbranchCity::ChengDu;

/// ChengDu's flagship with its floors open, the first two built and the third at work.
void OpenChengDu() {
    SubbranchCityUnlock::CheckDeafultUnlock();
    SubbranchCityUnlock::PurchaseFlagShip(kChengDu);
    // SetValue replaces the balance, so it is 400 here whatever the save held before.
    GoodsBagUtility::Reputation().Set(400, MathOperator::SetValue);
    for (int floor = 0; floor < kFlagshipFloors; ++floor)
        StorefrontFloor(kChengDu, floor).TryUnlock();
    // The last argument is 0 for the two stores that should stand finished and 600 for the one
    // that should still be at work.
    StorefrontFloor(kChengDu, 0).BuildStore("storefront_cafe", 0);
    StorefrontFloor(kChengDu, 1).BuildStore("storefront_hotel", 0);
    StorefrontFloor(kChengDu, 2).BuildStore("storefront_vr", 600);
}

const ScreenSample kFlagshipSample("SubbranchFlagshipStoreView", [](GameDriver&) {
    OpenChengDu();
    // When no window comes back, the sample ends quietly without showing the flagship.
    if (const auto window = WindowManager::Instance().Open<SubbranchFlagshipStoreView>(
            WindowName::SubbranchFlagshipStoreView))
        window->Show(kChengDu);
});

const ScreenSample kUnlockCitySample("Pop_SubbranchUnlockCity", [](GameDriver&) {
    // A later city, whose purchase has a condition to list.
    Pop_SubbranchUnlockCity::Open(SubbranchCity::XiAn);
});

const ScreenSample kStyleListSample("Pop_SubbranchStyleSelectList", [](GameDriver&) {
    OpenChengDu();
    // The helper builds on floors 0, 1 and 2, so 3 is the first number without a store.
    Pop_SubbranchStyleSelectList::Open(kChengDu, 3);
});

const ScreenSample kOfflineClaimSample("SubbranchClaimPlaceAwardOfflineView", [](GameDriver&) {
    SubbranchCityUnlock::CheckDeafultUnlock();
    Pop_SubbranchClaimOffline::Open(kChengDu, GameDataManager::NowTimeStamp(), 123456);
});

} // namespace
} // namespace quorin
