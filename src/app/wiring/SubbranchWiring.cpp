#include "app/wiring/Wiring.h"
#include "config/missions/TutorialMissionCfgs.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/text/Conversions.h"
#include "core/timers/DelayCallAction.h"
#include "engine/base/App.h"
#include "guide/hints/TutorialHelper.h"
#include "guide/hints/WeakGuideMgr.h"
#include "screens/buttons/WingButtons.h"
#include "screens/purchase/StackPop_BuyFitment.h"
#include "subbranch/flagship/SubbranchFlagshipStoreView.h"
#include "subbranch/managers/Pop_SubbranchShopManagerInfoList.h"
#include "subbranch/map/SubbranchMapView.h"
#include "subbranch/rivals/Pop_SubbranchFindShopManager.h"
#include "subbranch/rivals/SubbranchShopManagerActions.h"
#include "subbranch/rules/Subbranch.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/root/GuideState.h"
#include "ui/wings/WingLinks.h"

#include <memory>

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
    SubbranchFlagshipStoreView::OpenFlagshipView(city);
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

/// Runs `open` in the chain's screens, opening ChengDu's flagship first when they are closed.
void InTheFlagship(void (*open)()) {
    if (Subbranch::IsSubbranchOpen()) {
        open();
        return;
    }
    Subbranch::Session().currentCity = SubbranchCity::ChengDu;
    SubbranchFlagshipStoreView::OpenFlagshipView(SubbranchCity::ChengDu);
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
        Pop_SubbranchFindShopManager::OpenPop();
        TutorialHelper::PointSoonAt(
            [] { return PopupDescendant(PopName::Pop_SubbranchFindShopManager, "Normal"); });
    });
}

void JumpToManagers(const TutorialMissionCfg&) {
    if (!MayJump())
        return;
    InTheFlagship([] {
        Pop_SubbranchShopManagerInfoList::OpenPop();
        TutorialHelper::PointSoonAt([] {
            return PopupDescendant(PopName::Pop_SubbranchShopManagerInfoList, "SubbranchStoreManagerView");
        });
    });
}

void WireChainStores() {
    App::Provide<ChainStoreScreens>(std::make_shared<ChainStoreScreensOfWing>());
    App::Provide<BranchFloorGuide>(std::make_shared<FloorGuide>());
    WingLinks::Register(WingLink::ChainStores,
                        {.open = Callback<>::Unowned([] { SubbranchMapView::OpenViewFromHall(); })});
    WingLinks::Register(WingLink::ChainStoresUnlocked,
                        {.open = Callback<>::Unowned([] { Subbranch::Statistics(1); })});
    TutorialHelper::AddJump(ActionConditionTypeEnum::OpenFlagship, JumpToChainButton);
    TutorialHelper::AddJump(ActionConditionTypeEnum::BuyChengDuStoreFront, JumpToStorefront);
    TutorialHelper::AddJump(ActionConditionTypeEnum::SubbranchLvUpFloor, JumpToFlagship);
    TutorialHelper::AddJump(ActionConditionTypeEnum::DayGetDiamond, JumpToFlagship);
    App::Provide<ShopManagerShards>(std::make_shared<SubbranchShopManagerShards>());
    WingLinks::Register(WingLink::ShopManagers,
                        {.open = Callback<>::Unowned([] { Pop_SubbranchShopManagerInfoList::OpenPop(); })});
    // The rivals are reached from the flagship of ChengDu, the managers from its buttons.
    TutorialHelper::AddJump(ActionConditionTypeEnum::ShopMgrNum, JumpToHiring);
    TutorialHelper::AddJump(ActionConditionTypeEnum::SubbranchPK, JumpToFlagship);
    TutorialHelper::AddJump(ActionConditionTypeEnum::BuyChengDuEnemyStore, JumpToFlagship);
    TutorialHelper::AddJump(ActionConditionTypeEnum::PKDebrisEnemyStore, JumpToFlagship);
    TutorialHelper::AddJump(ActionConditionTypeEnum::LvUpShopMgr, JumpToManagers);
    TutorialHelper::AddJump(ActionConditionTypeEnum::InviteShopMgr, JumpToHiring);
}

} // namespace

REGISTER_WIRING(Ports, WireChainStores)

} // namespace quorin
