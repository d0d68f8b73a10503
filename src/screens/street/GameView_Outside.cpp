/*
 * Runs the street view: it puts up the storefront of the current level, sends passers-by across,
 * and keeps the cafe beneath from taking swipes and taps. `Opened` starts two endless routines,
 * one that adds passers-by to `goes` and one that orders them by depth. A passer-by crosses to the
 * far side or turns in at the entrance, and both walks end in `RemovePasserBy`. `goes` holds those
 * now in the street; the start of the schedule and `Closed` both empty it.
 */
#include "screens/street/GameView_Outside.h"

#include "characters/customers/CustomerFactory.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/street/Agent_OutsideChar.h"
#include "characters/street/OutsideController.h"
#include "characters/street/RandomTips.h"
#include "config/hall/HallOutsideCfgs.h"
#include "config/people/CustomerCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/audio/MAudioManager.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/math/MathTools.h"
#include "core/math/RandomPicks.h"
#include "core/nodes/NodeEdits.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/animation/Animator.h"
#include "engine/draw/HitBox.h"
#include "engine/draw/SortingGroup.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "guide/hints/WeakGuideMgr.h"
#include "guide/tips/GuideHandTips.h"
#include "hall/scene/ScenesNavigation.h"
#include "platform/ads/AdsPlayManager.h"
#include "platform/ads/AdsRewardBase.h"
#include "save/GameDataManager.h"
#include "screens/cafe/SecondsRange.h"
#include "screens/hud/Window_Main.h"
#include "screens/street/FlyerCounters.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/root/UIManager.h"
#include "ui/views/GameViewManager.h"
#include "ui/widgets/goods/PreinstallButton.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(GameView_Outside)

namespace {

constexpr float kCrossingSeconds = 7;
constexpr float kWalkInSeconds = 2;

/// Keeps swipes and taps from what lies under the street.
void ShutOffCafe(bool isShut) {
    // Both switches have to be set back together: `Opened` shuts the cafe off and `Closed` gives
    // it back. There may be no HUD, and then only dragging changes.
    ScenesNavigation::SetDragEnable(!isShut);
    if (const auto hud = Window_Main::Find())
        hud->ToggleUIMask(isShut);
}

} // namespace

void GameView_Outside::Inited() {
    Close3DButton_->onClick.Add(this, &GameView_Outside::OnClickInside);
    LevelUp3DButton_->onClick.Add(&GameView_Outside::OnClickLevelUp);
    AddPublicityTimesAds_->onClick.Add(this, &GameView_Outside::OnClickAds);
    AddPublicityTimesAds_->SetRewardText("UI_GameView_Outside_AddFlyers");
}

void GameView_Outside::OnEnable() {
    UpdateView();
    MEventCentre::AddListener(MEventType::OnOutsideLevelChanged, this,
                              [this](const OnOutsideLevelChangedArgs&) { OnLevelChanged(); });
}

void GameView_Outside::OnDisable() {
    MEventCentre::RemoveListener(this);
}

void GameView_Outside::Opened() {
    MAudioManager::Instance().PlayAmbient("AmbientSound_Outside");
    // Both routines loop without end, so any left from an earlier opening are stopped first;
    // otherwise two schedules would fill the street at once.
    StopAllRoutines();
    StartRoutine(IGameSchedule());
    StartRoutine(ISorting());
    ShutOffCafe(true);
    UpdateUI();
    RandomTips_->NextTips();
    WeakGuideMgr::Instance().OnPlayerDid(WeakGuideType::Street);
}

void GameView_Outside::Closed() {
    MAudioManager::Instance().StopAmbient(true);
    DisposeGoes();
    ShutOffCafe(false);
}

void GameView_Outside::UpdateView() {
    if (InstanceNode_)
        InstanceNode_->DestroyNow();
    const HallOutsideCfg* level = OutsideController::Instance().GetCurrentLevelConfig();
    if (!level)
        return LogError("null config ");
    if (const auto* storefront =
            AssetBundleManager::Instance().LoadAsset<Template>(AssetBundleNames::prefabs, level->ItemPrefab))
        InstanceNode_ = storefront->Instantiate(InstanceParent_);
}

void GameView_Outside::UpdateUI() const {
    Flyer_->ForceUpdate();
}

// The storefront is replaced first, so that the animation plays on the new level's building. One
// without an animator, or no building at all, is passed over.
void GameView_Outside::OnLevelChanged() {
    UpdateView();
    if (const auto animator = InstanceNode_ ? InstanceNode_->Get<Animator>() : nullptr)
        animator->PlayFromStart("Building_LevelUp");
}

void GameView_Outside::OnClickInside() {
    // The street lies over the hall; where nothing lies under it, Inside brings the hall back.
    const Ref<GameViewBase> hall = GameViewManager::Instance().GetActive(GameViewName::GameView_Main);
    if (hall && hall->IsOpen())
        Close();
    else
        GameViewManager::Instance().CloseAndOpenMainView(GameViewName::GameView_Outside);
}

void GameView_Outside::OnClickLevelUp() {
    if (GoodsBagUtility::VIP().GetGoodsCount() > GameDataManager::GameSetting().OutsideLevelUpNeedVIP)
        PopManager::Instance().Open(PopName::Pop_OutsideLevelUp);
    else
        UIManager::ShowMessageCenter("Msg_OutsideLevelUp_NotUnlock");
}

void GameView_Outside::OnClickAds() {
    // Asked before the advert starts, so that nobody watches one for flyers that would not fit.
    if (OutsideController::Instance().GetIfRecoverFull())
        return UIManager::ShowMessageCenter("Msg_FlyerFull");
    const auto addFlyers = [this] {
        OutsideController::Instance().AddFlyerCountByAds();
        UpdateUI();
    };
    AdsPlayManager::Reward().Play({this, addFlyers}, "Ads_Reward_AddPublicityTimes");
}

// The first passer-by comes a second after the start, the rest at intervals drawn anew each time.
// The numbers begin at 1 again with each opening and serve only to name the nodes.
Routine GameView_Outside::IGameSchedule() {
    DisposeGoes();
    co_await WaitSeconds(1);
    for (int number = 1;; ++number) {
        AddPasserBy(number);
        co_await WaitSeconds(GetCreatedelay());
    }
}

Routine GameView_Outside::ISorting() {
    constexpr float kInterval = 0.2f;
    while (true) {
        // Sorting a copy leaves `goes` in order of arrival. A greater y stands farther back:
        // heights 3, 1 and 2 get the orders 0, 2 and 1, so the lowest is drawn over the others.
        auto backToFront = goes;
        std::ranges::sort(backToFront, std::greater(),
                          [](const auto& each) { return each->GetNode().GetPosition().y; });
        // They stand in front of the HUD's mask, and so would be tapped even through a popup.
        const bool takeTaps = !PopManager::Instance().HasPopOpenning();
        for (int order = 0; const Ref<Agent_OutsideChar>& passerBy : backToFront) {
            Node& node = passerBy->GetNode();
            node.Get<HitBox>()->SetEnabled(takeTaps);
            node.SetSiblingIndex(order);
            node.Get<SortingGroup>()->SetOrder(order++);
        }
        co_await WaitSeconds(kInterval);
    }
}

void GameView_Outside::AddPasserBy(int number) {
    // Of a kind with a look to spare in the street, and inside once he walks in.
    const std::string kind = GameFactoryManager::CustomerFactory().GetRandArrival([this](
                                                                                      const std::string& id) {
        const CustomerCfg* row = GameDataManager::CustomerCfgs().FindConfig(id);
        const std::vector<std::string> looks =
            row ? CustomerFactory::LooksOf(row->ItemPrefab) : std::vector<std::string>{};
        // The answer for a kind is how many in the street wear one of its looks: 2 when two
        // passers-by do. A kind without a row has no looks and gives 0.
        return static_cast<int>(std::ranges::count_if(goes, [&looks](const Ref<Agent_OutsideChar>& other) {
            return other && std::ranges::find(looks, other->GetLookName()) != looks.end();
        }));
    });
    const auto passerBy =
        GameResources::CreateSceneObject<Agent_OutsideChar>(CharPrefab_.name, CharGroupParent_);
    passerBy->GetNode().SetName(Format("AgentOutChar_{0}", number));
    passerBy->moveEntrance = {this, [this, passerBy] { WalkIn(passerBy); }};
    // The walk to the entrance is only for show: this callback is what brings a customer of the
    // same kind into the cafe, and then redraws the flyers.
    passerBy->interestingCallBack = {this, [this, kind] {
                                         GameFactoryManager::CustomerFactory().SpawnCustom_ByPublicity(kind);
                                         UpdateUI();
                                     }};
    passerBy->onOutOfFlyers = {this, [this] { GuideHandTips::Hint(AddPublicityTimesAds_->GetNode()); }};
    // Two of one kind may walk by together, but not as twins: each wears a look that nobody in sight does.
    std::string look;
    if (const CustomerCfg* customer = GameDataManager::CustomerCfgs().FindConfig(kind)) {
        std::vector<std::string> looks = CustomerFactory::LooksOf(customer->ItemPrefab);
        std::erase_if(looks, [this](const std::string& each) {
            return std::ranges::any_of(goes, [&each](const Ref<Agent_OutsideChar>& other) {
                return other && other->GetLookName() == each;
            });
        });
        if (!looks.empty())
            look = GetRandElement(looks);
    }
    // He joins `goes` after the looks are compared, so he is not held against himself. When every
    // look is taken, `look` stays empty and is handed on like that.
    goes.push_back(passerBy);
    passerBy->SetID(kind, look);

    const auto [from, to] = MathTools::Simulation(0.5f) ? std::pair(Left_, Right_) : std::pair(Right_, Left_);
    const Vec3 start(GetRandomWorldPoint(*from), 0);
    const Vec3 end(GetRandomWorldPoint(*to), 0);
    passerBy->Move(start, end, kCrossingSeconds, {this, [this, passerBy] { RemovePasserBy(passerBy); }});
}

// Sets out from where he has got to, not from the edge of the street, and takes two seconds
// whatever the distance.
void GameView_Outside::WalkIn(const Ref<Agent_OutsideChar>& passerBy) {
    passerBy->Move(passerBy->GetNode().GetPosition(), Entrance_->GetPosition(), kWalkInSeconds,
                   {this, [this, passerBy] { RemovePasserBy(passerBy); }});
}

// Whoever is no longer in `goes` is left alone, so a walk that ends twice, or after `DisposeGoes`,
// destroys nothing a second time. Pass a copy, as the callbacks do, and not an element of `goes`:
// `std::erase` shifts the elements while it still compares them with its argument.
void GameView_Outside::RemovePasserBy(const Ref<Agent_OutsideChar>& passerBy) {
    if (std::erase(goes, passerBy) > 0)
        passerBy->GetNode().Destroy();
}

void GameView_Outside::DisposeGoes() {
    // The list is emptied before the first node is destroyed, so anything that the destroying sets
    // off finds nobody left to remove.
    for (const Ref<Agent_OutsideChar>& passerBy : std::exchange(goes, {}))
        passerBy->GetNode().Destroy();
}

float GameView_Outside::GetCreatedelay() {
    // The slowest pace stands in for a level without a row, which `UpdateView` has reported.
    const HallOutsideCfg* level = OutsideController::Instance().GetCurrentLevelConfig();
    // The fallback equals one crossing, 7 seconds, so one passer-by is about gone when the next
    // sets out.
    return level ? SecondsRange(level->CreateCusDelayRange).Draw() : kCrossingSeconds;
}

} // namespace quorin
