/*
 * Joins the chain stores to the rest of the game: ports for their screens, floors and shards,
 * links for the wing buttons, and the mission rows that concern them. A mission row has two
 * independent halves here, both keyed by its condition type. The REGISTER_MISSION_COUNT entries
 * say how its progress is counted, from events and the saved game, and the jumps added in
 * WireChainStores say where the player is taken from it. Jumps pass through MayJump first, while
 * counting goes on regardless of it.
 */
#include "app/wiring/Wiring.h"
#include "config/missions/TutorialMissionCfgs.h"
#include "config/rules/EnumCell.h"
#include "core/events/EventArgs.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/text/Conversions.h"
#include "engine/base/App.h"
#include "guide/hints/TutorialHelper.h"
#include "guide/hints/WeakGuideMgr.h"
#include "guide/missions/ActionCounting.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "screens/buttons/WingButtons.h"
#include "screens/purchase/StackPop_BuyFitment.h"
#include "subbranch/managers/Pop_SubbranchShopManagerInfoList.h"
#include "subbranch/map/SubbranchMapView.h"
#include "subbranch/navigation/SubbranchNavigation.h"
#include "subbranch/rivals/SubbranchShopManagerActions.h"
#include "subbranch/rules/Subbranch.h"
#include "ui/root/GuideState.h"
#include "ui/wings/WingLinks.h"

#include <memory>

namespace quorin {
namespace {

// The overrides are private, so they are reached through the ChainStoreScreens port and not
// through this class.
class ChainStoreScreensOfWing final : public ChainStoreScreens {
    bool IsSubbranchOpen() const override { return Subbranch::IsSubbranchOpen(); }
    void CloseAndGoToHall(Callback<> onHallIsBack) override {
        SubbranchMapView::CloseAndGoToHall(onHallIsBack);
    }
};

class FloorGuide final : public BranchFloorGuide {
    void ShowWayToFloor(int cityIndex, int floorIndex) override {
        // The port speaks in plain numbers, so cityIndex must be the numeric value of a
        // SubbranchCity. The cast does not check it. The floor goes on unchanged and therefore
        // counts from zero, as in the jumps below.
        SubbranchNavigation::ShowFloor(static_cast<SubbranchCity>(cityIndex), floorIndex);
    }
};

/// The chain's rows do nothing during a tutorial, whose own hand is in charge.
bool MayJump() {
    return !IsTutorialRunning() && !GameLifecycle::isTapTapCheck();
}

void JumpToChainButton(const TutorialMissionCfg&) {
    if (!MayJump())
        return;
    // The button is looked up inside the callback and not before it, so the pointing uses whatever
    // instance exists by then. An empty Ref stands for no button.
    TutorialHelper::PointSoonAt([] {
        const auto button = FuncButton_Subbranch::Instance();
        return button ? Ref<Node>(button->GetNode()) : Ref<Node>();
    });
}

void JumpToStorefront(const TutorialMissionCfg& mission) {
    // The config counts storefronts from one and ShowFloor from zero: a Value1 of 3 opens floor
    // index 2.
    if (MayJump())
        SubbranchNavigation::ShowFloor(SubbranchCity::ChengDu, ToInt(mission.Value1) - 1);
}

void JumpToFlagship(const TutorialMissionCfg&) {
    if (MayJump())
        SubbranchNavigation::ShowFloor(SubbranchCity::ChengDu, 0);
}

void JumpToRivalStore(const TutorialMissionCfg&) {
    // Shares its route with JumpToDebrisStore; the flag alone tells the two apart, true being the
    // debris store.
    if (MayJump())
        SubbranchNavigation::JumpToRivals(false);
}

void JumpToDebrisStore(const TutorialMissionCfg&) {
    if (MayJump())
        SubbranchNavigation::JumpToRivals(true);
}

void JumpToHiring(const TutorialMissionCfg&) {
    if (MayJump())
        SubbranchNavigation::JumpToHiring();
}

void JumpToManagers(const TutorialMissionCfg&) {
    if (MayJump())
        SubbranchNavigation::JumpToManagers();
}

/// The city of the first flagship store, where the mission chain plays.
constexpr auto kMissionCity = SubbranchCity::ChengDu;

/// Whether the row's city has been entered; a row without a city counts nothing.
bool WatchFlagship(const ActionCounting& count) {
    // The target cell is parsed once, when counting starts. A cell that names no city ends here
    // with false, before anything is subscribed.
    const auto city = ParseEnumCell<SubbranchCityOrderInMapEnum>(count.Target());
    if (!city)
        return false;
    // The city is copied out of the optional into the closure, since the test is used again on
    // later events, after this function has returned. City data that is not null is what counts as
    // entered.
    count.CountWhileTrue(MEventType::OnOpenFlagship, [city = *city] {
        return GameDataManager::SubbranchUserData().GetCityUserData(city) != nullptr;
    });
    return true;
}

void WatchShopManagers(const ActionCounting& count) {
    // The closure holds the counter itself and not `count`, because it goes on running on events
    // after this function has returned.
    const auto update = [counter = count.Counter()] {
        // Sets the total from the save instead of adding one, so a repeated event cannot count a
        // manager twice. With three managers saved the progress is 3, and the next one makes it 4.
        counter->SetProgress(std::ssize(GameDataManager::SubbranchShopManagerUserData().mgrs));
    };
    // Managers hired before the row began count at once; without this call they would show only
    // after the next hiring.
    update();
    count.Listen(MEventType::OnAddShopManager, update);
}

void WatchStorefront(const ActionCounting& count) {
    // Targets count from one and floors from zero, so a target of 2 watches floor index 1.
    const int floor = ToInt(count.Target()) - 1;
    const auto isBuilt = [floor] {
        return GameDataManager::SubbranchUserData().IsForntBuy(kMissionCity, floor);
    };
    // Covers a storefront bought before the row began, for which no further event will come.
    count.CountOnceIf(isBuilt());
    count.CountEachIf<OnBuySubbranchFloorArgs>(
        MEventType::OnSubbranchBuyFloor,
        [floor, isBuilt](const auto& bought) { return bought.index == floor && isBuilt(); });
}

void WatchEnemyStore(const ActionCounting& count) {
    count.CountWhileTrue<OnSubbranchBuyEnemyStoreArgs>(
        MEventType::OnSubbranchBuyEnemyStore, [store = ToInt(count.Target()) - 1] {
            SubbranchUserData& chain = GameDataManager::SubbranchUserData();
            // The city data is tested first, so IsEnemyBuy is not asked about a city that has not
            // been entered.
            return chain.GetCityUserData(kMissionCity) && chain.IsEnemyBuy(kMissionCity, store);
        });
}

// Hands on the result of WatchFlagship, so a row whose city cannot be read is reported as false.
// The other counters return nothing.
REGISTER_MISSION_COUNT(OpenFlagship, [](const ActionCounting& count) { return WatchFlagship(count); })
REGISTER_MISSION_COUNT(ShopMgrNum, [](const ActionCounting& count) { WatchShopManagers(count); })
REGISTER_MISSION_COUNT(SubbranchPK,
                       [](const ActionCounting& count) { count.CountEach(MEventType::OnSubbranchPK); })
REGISTER_MISSION_COUNT(SubbranchLvUpFloor,
                       [](const ActionCounting& count) { count.CountEach(MEventType::OnSubbranchLvUpFloor); })
REGISTER_MISSION_COUNT(BuyChengDuStoreFront, [](const ActionCounting& count) { WatchStorefront(count); })
REGISTER_MISSION_COUNT(BuyChengDuEnemyStore, [](const ActionCounting& count) { WatchEnemyStore(count); })
REGISTER_MISSION_COUNT(PKDebrisEnemyStore,
                       [](const ActionCounting& count) { count.CountEach(MEventType::OnSubbranckPKDebris); })
REGISTER_MISSION_COUNT(LvUpShopMgr,
                       [](const ActionCounting& count) { count.CountEach(MEventType::OnLvUpShopMgr); })
REGISTER_MISSION_COUNT(InviteShopMgr,
                       [](const ActionCounting& count) { count.CountEach(MEventType::OnInviteShopMgr); })

void WireChainStores() {
    SubbranchNavigation::HoldThePopupQueue();
    App::Provide<ChainStoreScreens>(std::make_shared<ChainStoreScreensOfWing>());
    App::Provide<BranchFloorGuide>(std::make_shared<FloorGuide>());
    // The link callbacks in this function capture nothing, so they need no owner whose lifetime
    // would end them.
    WingLinks::Register(WingLink::ChainStores, {.open = Callback<>::Unowned([] {
                                                    SubbranchMapView::Open(SubbranchMapView::From::Hall);
                                                })});
    WingLinks::Register(WingLink::ChainStoresUnlocked,
                        {.open = Callback<>::Unowned([] { Subbranch::Statistics(1); })});
    TutorialHelper::AddJump(ActionConditionTypeEnum::OpenFlagship, JumpToChainButton);
    TutorialHelper::AddJump(ActionConditionTypeEnum::BuyChengDuStoreFront, JumpToStorefront);
    TutorialHelper::AddJump(ActionConditionTypeEnum::SubbranchLvUpFloor, JumpToFlagship);
    // A diamond row has no screen of its own among these jumps and leads to the flagship floor,
    // index 0, as the floor upgrade row does.
    TutorialHelper::AddJump(ActionConditionTypeEnum::DayGetDiamond, JumpToFlagship);
    App::Provide<ShopManagerShards>(std::make_shared<SubbranchShopManagerShards>());
    WingLinks::Register(WingLink::ShopManagers,
                        {.open = Callback<>::Unowned([] { Pop_SubbranchShopManagerInfoList::Open(); })});
    // The rivals are reached from the flagship of ChengDu, the managers from its buttons.
    TutorialHelper::AddJump(ActionConditionTypeEnum::ShopMgrNum, JumpToHiring);
    TutorialHelper::AddJump(ActionConditionTypeEnum::SubbranchPK, JumpToRivalStore);
    TutorialHelper::AddJump(ActionConditionTypeEnum::BuyChengDuEnemyStore, JumpToRivalStore);
    // Debris rows take the rival route with its flag set, unlike the two rows above.
    TutorialHelper::AddJump(ActionConditionTypeEnum::PKDebrisEnemyStore, JumpToDebrisStore);
    TutorialHelper::AddJump(ActionConditionTypeEnum::LvUpShopMgr, JumpToManagers);
    TutorialHelper::AddJump(ActionConditionTypeEnum::InviteShopMgr, JumpToHiring);
}

} // namespace

REGISTER_WIRING(Ports, WireChainStores)

} // namespace quorin
