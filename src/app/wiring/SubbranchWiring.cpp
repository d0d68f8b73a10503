#include "app/wiring/Wiring.h"
#include "config/missions/TutorialMissionCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/text/Conversions.h"
#include "core/timers/DelayCallAction.h"
#include "engine/base/App.h"
#include "guide/hints/TutorialHelper.h"
#include "guide/hints/WeakGuideMgr.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchUserData_City.h"
#include "screens/buttons/WingButtons.h"
#include "screens/purchase/StackPop_BuyFitment.h"
#include "subbranch/flagship/SubbranchFlagshipStoreView.h"
#include "subbranch/managers/Pop_SubbranchShopManagerInfoList.h"
#include "subbranch/map/SubbranchMapView.h"
#include "subbranch/rivals/Pop_SubbranchFindShopManager.h"
#include "subbranch/rivals/SubbranchEnemyStoreMapViewController.h"
#include "subbranch/rivals/SubbranchShopManagerActions.h"
#include "subbranch/rivals/Window_SubbranchEnemyStoreMapView.h"
#include "subbranch/rules/Subbranch.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/PopQueueHold.h"
#include "ui/root/GuideState.h"
#include "ui/wings/WingLinks.h"

#include <memory>
#include <string>

namespace quorin {
namespace {

/// A jump waits this long for the flagship's fade before it points.
constexpr float kAfterFlagshipOpens = 1.5f;

class ChainStoreScreensOfWing final : public ChainStoreScreens {
    bool IsSubbranchOpen() const override { return Subbranch::IsSubbranchOpen(); }
    void CloseAndGoToHall(Callback<> onHallIsBack) override {
        SubbranchMapView::CloseAndGoToHall(onHallIsBack);
    }
};

Ref<Node> FloorOf(int floor) {
    const Ref<SubbranchFlagshipStoreView> flagship = SubbranchFlagshipStoreView::Find();
    return flagship ? flagship->GetNode().FindDescendant("StorefrontsView_" + std::to_string(floor))
                    : Ref<Node>();
}

/// Opens the flagship if it is not open, and then points at a floor.
void ShowFloor(SubbranchCity city, int floor) {
    if (Subbranch::IsSubbranchOpen()) {
        TutorialHelper::PointSoonAt([floor] { return FloorOf(floor); });
        return;
    }
    Subbranch::Session().currentCity = city;
    SubbranchFlagshipStoreView::Open(city);
    DelayCallAction::Instance().DelayStart(
        kAfterFlagshipOpens,
        Callback<>::Unowned([floor] { TutorialHelper::PointSoonAt([floor] { return FloorOf(floor); }); }));
}

class FloorGuide final : public BranchFloorGuide {
    void ShowWayToFloor(int cityIndex, int floorIndex) override {
        ShowFloor(static_cast<SubbranchCity>(cityIndex), floorIndex);
    }
};

/// The chain's rows do nothing during a tutorial, whose own hand is in charge.
bool MayJump() {
    return !IsTutorialRunning() && !GameLifecycle::isTapTapCheck();
}

void JumpToChainButton(const TutorialMissionCfg&) {
    if (!MayJump())
        return;
    TutorialHelper::PointSoonAt([] {
        const auto button = FuncButton_Subbranch::Instance();
        return button ? Ref<Node>(button->GetNode()) : Ref<Node>();
    });
}

void JumpToStorefront(const TutorialMissionCfg& mission) {
    if (MayJump())
        ShowFloor(SubbranchCity::ChengDu, ToInt(mission.Value1) - 1);
}

void JumpToFlagship(const TutorialMissionCfg&) {
    if (MayJump())
        ShowFloor(SubbranchCity::ChengDu, 0);
}

/// The store that ChengDu's player takes on next: the one after the last bought, or the one not yet bought.
std::string NextRivalSpot() {
    const SubbranchUserData_City* city = Subbranch::GetCityUserData(SubbranchCity::ChengDu);
    if (!city || city->beatEnemys.empty())
        return "";
    const int count = static_cast<int>(city->beatEnemys.size());
    const int index = city->beatEnemys.back().hasBuy ? count : count - 1;
    const SubbranchCity current = Subbranch::Session().currentCity.value_or(SubbranchCity::ChengDu);
    // With every store bought there is none to take on.
    if (index >= Subbranch::GetEnemyStoreConfigCount(current))
        return "";
    const SubbranchCfg_EnemyCfgs* store = GameDataManager::SubbranchCfgs().GetEnemyStore(current, index);
    return store ? store->Name : "";
}

/// Opens the rival stores of the open flagship's city and points at the next rival, or the debris store.
void ShowRivals(bool isDebris) {
    const SubbranchCity city = Subbranch::Session().currentCity.value_or(SubbranchCity::ChengDu);
    SubbranchEnemyStoreMapViewController::Instance().OpenView(
        city, Callback<>::Unowned([] { SubbranchFlagshipStoreView::CloseView(); }),
        Callback<>::Unowned([isDebris] {
            const std::string spot = isDebris ? "SpecialPlace" : NextRivalSpot();
            if (spot.empty())
                return;
            TutorialHelper::PointSoonAt([spot] {
                const Ref<Window_SubbranchEnemyStoreMapView> map = Window_SubbranchEnemyStoreMapView::Find();
                return map ? map->GetNode().FindDescendant("SubbranchEnemyStoreMapItemView_" + spot)
                           : Ref<Node>();
            });
        }));
}

/// From the hall the flagship opens first, and the rivals a moment later.
void JumpToRivals(bool isDebris) {
    if (!MayJump())
        return;
    if (SubbranchFlagshipStoreView::Find()) {
        ShowRivals(isDebris);
        return;
    }
    if (Window_SubbranchEnemyStoreMapView::Find()) {
        const std::string spot = isDebris ? "SpecialPlace" : NextRivalSpot();
        TutorialHelper::PointSoonAt([spot] {
            const Ref<Window_SubbranchEnemyStoreMapView> map = Window_SubbranchEnemyStoreMapView::Find();
            return map ? map->GetNode().FindDescendant("SubbranchEnemyStoreMapItemView_" + spot)
                       : Ref<Node>();
        });
        return;
    }
    Subbranch::Session().currentCity = SubbranchCity::ChengDu;
    SubbranchFlagshipStoreView::Open(SubbranchCity::ChengDu);
    DelayCallAction::Instance().DelayStart(kAfterFlagshipOpens,
                                           Callback<>::Unowned([isDebris] { ShowRivals(isDebris); }));
}

void JumpToRivalStore(const TutorialMissionCfg&) {
    JumpToRivals(false);
}

void JumpToDebrisStore(const TutorialMissionCfg&) {
    JumpToRivals(true);
}

/// A duel and the cards that it deals fill the screen: queued popups wait until they close.
bool DuelFillsTheScreen() {
    const PopManager& pops = PopManager::Instance();
    return pops.IsOpening(PopName::Pop_SubbranchPK) || pops.IsOpening(PopName::Pop_SubbranchDebrisCardChoice);
}

/// The map, a flagship or the rival stores are on the screen: the hall's popups and news wait for the hall.
bool ChainScreensShown() {
    return Subbranch::IsSubbranchOpen() || Window_SubbranchEnemyStoreMapView::Find();
}

/// The chain's own popups come up over its screens.
bool IsChainPopup(PopName name) {
    return EnumName(name).find("Subbranch") != std::string::npos;
}

/// Runs `open` in the chain's screens, opening ChengDu's flagship first when they are closed.
void InTheFlagship(void (*open)()) {
    if (Subbranch::IsSubbranchOpen()) {
        open();
        return;
    }
    Subbranch::Session().currentCity = SubbranchCity::ChengDu;
    SubbranchFlagshipStoreView::Open(SubbranchCity::ChengDu);
    // The flagship may first offer what its floors earned while the player was away.
    DelayCallAction::Instance().DelayStart(kAfterFlagshipOpens * 2, Callback<>::Unowned(open));
}

Ref<Node> PopupDescendant(PopName popup, std::string_view name) {
    const Ref<PopBase> shown = PopManager::Instance().GetActive(popup);
    return shown && shown->IsOpening() ? shown->GetNode().FindDescendant(name) : Ref<Node>();
}

void JumpToHiring(const TutorialMissionCfg&) {
    if (!MayJump())
        return;
    InTheFlagship([] {
        Pop_SubbranchFindShopManager::Open();
        TutorialHelper::PointSoonAt(
            [] { return PopupDescendant(PopName::Pop_SubbranchFindShopManager, "Normal"); });
    });
}

void JumpToManagers(const TutorialMissionCfg&) {
    if (!MayJump())
        return;
    InTheFlagship([] {
        Pop_SubbranchShopManagerInfoList::Open();
        TutorialHelper::PointSoonAt([] {
            return PopupDescendant(PopName::Pop_SubbranchShopManagerInfoList, "SubbranchStoreManagerView");
        });
    });
}

void WireChainStores() {
    PopQueueHold::Instance().Add(&DuelFillsTheScreen);
    PopQueueHold::Instance().Add(&ChainScreensShown, &IsChainPopup);
    App::Provide<ChainStoreScreens>(std::make_shared<ChainStoreScreensOfWing>());
    App::Provide<BranchFloorGuide>(std::make_shared<FloorGuide>());
    WingLinks::Register(WingLink::ChainStores, {.open = Callback<>::Unowned([] {
                                                    SubbranchMapView::Open(SubbranchMapView::From::Hall);
                                                })});
    WingLinks::Register(WingLink::ChainStoresUnlocked,
                        {.open = Callback<>::Unowned([] { Subbranch::Statistics(1); })});
    TutorialHelper::AddJump(ActionConditionTypeEnum::OpenFlagship, JumpToChainButton);
    TutorialHelper::AddJump(ActionConditionTypeEnum::BuyChengDuStoreFront, JumpToStorefront);
    TutorialHelper::AddJump(ActionConditionTypeEnum::SubbranchLvUpFloor, JumpToFlagship);
    TutorialHelper::AddJump(ActionConditionTypeEnum::DayGetDiamond, JumpToFlagship);
    App::Provide<ShopManagerShards>(std::make_shared<SubbranchShopManagerShards>());
    WingLinks::Register(WingLink::ShopManagers,
                        {.open = Callback<>::Unowned([] { Pop_SubbranchShopManagerInfoList::Open(); })});
    // The rivals are reached from the flagship of ChengDu, the managers from its buttons.
    TutorialHelper::AddJump(ActionConditionTypeEnum::ShopMgrNum, JumpToHiring);
    TutorialHelper::AddJump(ActionConditionTypeEnum::SubbranchPK, JumpToRivalStore);
    TutorialHelper::AddJump(ActionConditionTypeEnum::BuyChengDuEnemyStore, JumpToRivalStore);
    TutorialHelper::AddJump(ActionConditionTypeEnum::PKDebrisEnemyStore, JumpToDebrisStore);
    TutorialHelper::AddJump(ActionConditionTypeEnum::LvUpShopMgr, JumpToManagers);
    TutorialHelper::AddJump(ActionConditionTypeEnum::InviteShopMgr, JumpToHiring);
}

} // namespace

REGISTER_WIRING(Ports, WireChainStores)

} // namespace quorin
