/*
 * Brings the player to a place in the chain's screens and points the tutorial's hand at it, and
 * tells the popup queue what may appear meanwhile. A jump first looks at which screens are open;
 * if none will do, it opens ChengDu's flagship and goes on after a fixed delay. Targets are found
 * by node name through small finder functions, so the names in the scene must match those built
 * here. The session's currentCity links the steps: it is set before a flagship opens and read
 * later to choose the rivals.
 */
#include "subbranch/navigation/SubbranchNavigation.h"

#include "config/subbranch/SubbranchCfgs.h"
#include "core/timers/DelayCallAction.h"
#include "guide/hints/TutorialHelper.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchUserData_City.h"
#include "subbranch/flagship/SubbranchFlagshipStoreView.h"
#include "subbranch/managers/Pop_SubbranchShopManagerInfoList.h"
#include "subbranch/rivals/Pop_SubbranchFindShopManager.h"
#include "subbranch/rivals/SubbranchEnemyStoreMapViewController.h"
#include "subbranch/rivals/Window_SubbranchEnemyStoreMapView.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/PopQueueHold.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quorin {

namespace {

/// The hand waits this long for the flagship's fade before it points.
constexpr float kAfterFlagshipOpens = 1.5f;

/// The popups of the chain's screens, which its hold lets through: every popup whose template is the chain's.
constexpr std::array kChainPopups{
    PopName::Pop_SubbranchUnlockCity,
    PopName::SubbranchClaimPlaceAwardOfflineView,
    PopName::Pop_SubbranchEnemyStoreHasBuyView,
    PopName::Pop_SubbranchShopManagerSelectListView,
    PopName::Pop_SubbranchStyleSelectList,
    PopName::Pop_SubbranchSetName,
    PopName::Pop_SubbranchDoubleFloorAward,
    PopName::Pop_SubbranchAddPKHP,
    PopName::Pop_SubbranchAssetsList,
    PopName::Pop_SubbranchUnlockNewCityTip,
    PopName::Pop_SubbranchUnlockNewStorefrontTip,
    PopName::Pop_SubbranchPK,
    PopName::Pop_SubbranchFindShopManager,
    PopName::SubbranchEnemyStoreChallengeView,
    PopName::SubbranchBuyEnemyStoreView,
    PopName::Pop_SubbranchEnemyPKDebris,
    PopName::Pop_SubbranchDebrisCardChoice,
    PopName::Pop_SubbranchShopManagerInfoList,
    PopName::Pop_SubbranchShopManagerList,
};

// Floor 2 is the node "StorefrontsView_2". The answer is empty while no flagship is open.
Ref<Node> FloorOf(int floor) {
    const Ref<SubbranchFlagshipStoreView> flagship = SubbranchFlagshipStoreView::Find();
    return flagship ? flagship->GetNode().FindDescendant("StorefrontsView_" + std::to_string(floor))
                    : Ref<Node>();
}

void PointAtFloor(int floor) {
    // A finder is handed over, not a node, so the floor is looked up when the helper asks for it
    // and may be built after this call.
    TutorialHelper::PointSoonAt([floor] { return FloorOf(floor); });
}

/// A rival store on the open map of rival stores; "SpecialPlace" is the debris store.
void PointAtRivalSpot(const std::string& spot) {
    // An empty spot means there is no rival to show; without this check the finder would search
    // for a bare prefix.
    if (spot.empty())
        return;
    TutorialHelper::PointSoonAt([spot] {
        const Ref<Window_SubbranchEnemyStoreMapView> map = Window_SubbranchEnemyStoreMapView::Find();
        return map ? map->GetNode().FindDescendant("SubbranchEnemyStoreMapItemView_" + spot) : Ref<Node>();
    });
}

std::string SpotOf(bool isDebris) {
    return isDebris ? "SpecialPlace" : SubbranchNavigation::NextRivalSpot();
}

/// Opens the rival stores of the open flagship's city and points at the next rival, or the debris store.
void ShowRivals(bool isDebris) {
    // A session without a chosen city falls back to ChengDu.
    const SubbranchCity city = Subbranch::Session().currentCity.value_or(SubbranchCity::ChengDu);
    SubbranchEnemyStoreMapViewController::Instance().OpenView(
        city, Callback<>::Unowned([] { SubbranchFlagshipStoreView::CloseView(); }),
        Callback<>::Unowned([isDebris] { PointAtRivalSpot(SpotOf(isDebris)); }));
}

/// ChengDu's flagship, where the chain's missions play, opened from the hall.
void OpenChengDu() {
    Subbranch::Session().currentCity = SubbranchCity::ChengDu;
    SubbranchFlagshipStoreView::Open(SubbranchCity::ChengDu);
}

/// Runs `open` in the chain's screens, opening ChengDu's flagship first when they are closed.
void InTheFlagship(void (*open)()) {
    // Takes a plain function pointer, so the lambdas given to it can capture nothing and hold
    // nothing that could expire during the wait. With the chain open the function runs at once;
    // otherwise it runs after twice the usual delay, 3 seconds.
    if (Subbranch::IsSubbranchOpen()) {
        open();
        return;
    }
    OpenChengDu();
    // The flagship may first offer what its floors earned while the player was away.
    DelayCallAction::Instance().DelayStart(kAfterFlagshipOpens * 2, Callback<>::Unowned(open));
}

Ref<Node> PopupDescendant(PopName popup, std::string_view name) {
    const Ref<PopBase> shown = PopManager::Instance().GetActive(popup);
    // A popup that isn't up yet gives an empty node, so this can be asked right after the popup
    // was requested.
    return shown && shown->IsOpening() ? shown->GetNode().FindDescendant(name) : Ref<Node>();
}

} // namespace

// The city matters only when the chain is closed and a flagship must be opened. With the chain
// already open, the hand goes to that floor of the flagship on screen.
void SubbranchNavigation::ShowFloor(SubbranchCity city, int floor) {
    if (Subbranch::IsSubbranchOpen()) {
        PointAtFloor(floor);
        return;
    }
    Subbranch::Session().currentCity = city;
    SubbranchFlagshipStoreView::Open(city);
    DelayCallAction::Instance().DelayStart(kAfterFlagshipOpens,
                                           Callback<>::Unowned([floor] { PointAtFloor(floor); }));
}

// An open flagship is tried first, since ShowRivals closes it on the way to the rivals' map. If
// that map is already up, only the hand is needed. From anywhere else ChengDu's flagship is
// opened, and the rivals follow after 1.5 seconds.
void SubbranchNavigation::JumpToRivals(bool isDebris) {
    if (SubbranchFlagshipStoreView::Find()) {
        ShowRivals(isDebris);
        return;
    }
    if (Window_SubbranchEnemyStoreMapView::Find()) {
        PointAtRivalSpot(SpotOf(isDebris));
        return;
    }
    OpenChengDu();
    DelayCallAction::Instance().DelayStart(kAfterFlagshipOpens,
                                           Callback<>::Unowned([isDebris] { ShowRivals(isDebris); }));
}

void SubbranchNavigation::JumpToHiring() {
    InTheFlagship([] {
        Pop_SubbranchFindShopManager::Open();
        TutorialHelper::PointSoonAt(
            [] { return PopupDescendant(PopName::Pop_SubbranchFindShopManager, "Normal"); });
    });
}

void SubbranchNavigation::JumpToManagers() {
    InTheFlagship([] {
        Pop_SubbranchShopManagerInfoList::Open();
        TutorialHelper::PointSoonAt([] {
            return PopupDescendant(PopName::Pop_SubbranchShopManagerInfoList, "SubbranchStoreManagerView");
        });
    });
}

std::string SubbranchNavigation::NextRivalSpot() {
    const SubbranchUserData_City* city = Subbranch::GetCityUserData(SubbranchCity::ChengDu);
    // With no rival on record the answer is empty and no hand appears; this also protects the call
    // to back() below, which needs at least one entry.
    if (!city || city->beatEnemys.empty())
        return "";
    const int count = static_cast<int>(city->beatEnemys.size());
    // The last entry decides: if that store is bought the next one is due, otherwise it is still
    // the one to take on. With three entries the index is 3 when the last is bought, and 2 when it
    // isn't.
    const int index = city->beatEnemys.back().hasBuy ? count : count - 1;
    const SubbranchCity current = Subbranch::Session().currentCity.value_or(SubbranchCity::ChengDu);
    // With every store bought there is none to take on.
    if (index >= Subbranch::GetEnemyStoreConfigCount(current))
        return "";
    const SubbranchCfg_EnemyCfgs* store = GameDataManager::SubbranchCfgs().GetEnemyStore(current, index);
    return store ? store->Name : "";
}

bool SubbranchNavigation::DuelFillsTheScreen() {
    const PopManager& pops = PopManager::Instance();
    return pops.IsOpening(PopName::Pop_SubbranchPK) || pops.IsOpening(PopName::Pop_SubbranchDebrisCardChoice);
}

// The rivals' map is asked for by itself, so the hold also covers the time when it stands without
// a flagship.
bool SubbranchNavigation::ChainScreensShown() {
    return Subbranch::IsSubbranchOpen() || Window_SubbranchEnemyStoreMapView::Find();
}

// A chain popup left out of the list is not recognised here, and would be held back while the
// chain's screens are shown.
bool SubbranchNavigation::IsChainPopup(PopName name) {
    return std::ranges::find(kChainPopups, name) != kChainPopups.end();
}

void SubbranchNavigation::HoldThePopupQueue() {
    // The duel's hold is added without a filter, unlike the one below, which names IsChainPopup as
    // its exception. Both conditions are plain functions, so the queue can ask them at any time
    // without an object that must stay alive.
    PopQueueHold::Instance().Add(&DuelFillsTheScreen);
    PopQueueHold::Instance().Add(&ChainScreensShown, &IsChainPopup);
}

} // namespace quorin
