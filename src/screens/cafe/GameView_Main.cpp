/*
 * Takes the player from an opened view into a running hall. `Opened` starts one routine that plays
 * the first guide, asks for a name, shows the daily welcome and then calls `EnterHall`; each step
 * waits for the one before. Dragging stays off until the end of that chain. `Closed` cancels the
 * routine and undoes part of the setup, but leaves customer arrivals running.
 */
#include "screens/cafe/GameView_Main.h"

#include "characters/staff/HallStaffObserver.h"
#include "core/audio/MAudioManager.h"
#include "core/events/EventCenter.h"
#include "core/timers/CoroutineManager.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "guide/clock/InGameTimeController.h"
#include "guide/hints/WeakGuideMgr.h"
#include "guide/manager/GuideManager.h"
#include "hall/decorations/HallDecController.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/floor/RubbishNode.h"
#include "hall/hardware/PCComponentController.h"
#include "hall/scene/HallSceneNode.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/profile/UserDataModel.h"
#include "screens/cafe/WelcomeAnim.h"
#include "screens/hud/Window_Main.h"
#include "ui/popups/PopManager.h"
#include "ui/root/GuideState.h"
#include "ui/tools/GameResources.h"
#include "ui/views/GameViewManager.h"
#include "ui/wings/WingLinks.h"

namespace quorin {

REGISTER_COMPONENT(GameView_Main)

Ref<GameView_Main> GameView_Main::Find() {
    // Asks the view manager each time, so no reference to an old view is kept.
    return GameViewManager::Instance().GetActive<GameView_Main>(GameViewName::GameView_Main);
}

void GameView_Main::Inited() {
    // An empty name means the game has no such wing, and `ESpoirtsScene_` stays empty.
    const std::string& wing = WingLinks::GetESportsArea();
    if (wing.empty())
        return;
    ESpoirtsScene_ = GameResources::CreateSceneObject<BaseSceneNode>(wing, m_ESportsPlace);
    BaseSceneNode::Adjoin(*ESpoirtsScene_, *HallScene_);
}

void GameView_Main::SetGameViewEnable(bool isEnable) {
    // Activated even when `isEnable` is false; the blocker and the HUD mask are what shut out
    // input.
    GetNode().SetActive(true);
    // Keeps x and y and resets the depth: (120, 45, 8) becomes (120, 45, 0).
    GetNode().SetLocalPosition(Vec3(Vec2(GetNode().GetLocalPosition()), 0));
    m_Block->SetActive(!isEnable);
    if (const auto hud = GetWindow<Window_Main>())
        hud->ToggleUIMask(!isEnable);
}

void GameView_Main::Opened() {
    MAudioManager::Instance().PlayBGM("BGM_InGame");
    CoroutineManager::Instance().AddCoroutine(Key("IOpenSchedule"), IOpenSchedule());
    Navigation_->AddListener();
    CheckStaffEnable();
    BaseSceneNode::SetCameraFocus();
}

void GameView_Main::Closed() {
    ScenesNavigation::SetDragEnable(false);
    // If the view closes during the guide or the name prompt, the rest of the chain must not go on
    // to enter the hall.
    CoroutineManager::Instance().RemoveCoroutine(Key("IOpenSchedule"));
    if (auto* staff = App::Find<HallStaffObserver>())
        staff->UpdateSkillTimer = false;
    Navigation_->RemoveListener();
    HallScene_->UpdateSkinPrefab();
}

Routine GameView_Main::IOpenSchedule() {
    // Repeated here because the routine needs dragging off whatever state it starts from;
    // `EnterHall` turns it on again.
    ScenesNavigation::SetDragEnable(false);
    co_await IFirstHallGuide();
    co_await IAskName();
    co_await IWelcome();
    EnterHall();
}

Routine GameView_Main::IFirstHallGuide() {
    constexpr float kTimeToStart = 0.1f;
    co_await WaitFrame();
    GuideManager::Instance().StartGuide(GuideGroupType::FirstHall);
    // Gives the guide time to start; without the pause the wait below could see no tutorial and
    // end at once.
    co_await WaitSeconds(kTimeToStart);
    co_await WaitWhile(IsTutorialRunning);
}

Routine GameView_Main::IAskName() {
    constexpr float kCheckDelay = 0.1f;
    // A saved name skips the prompt. If the popup does not open, the chain goes on without a name.
    if (!GameDataManager::UserDataModel().Name.empty())
        co_return;
    if (const Ref<PopBase> prompt = PopManager::Instance().Open(PopName::Pop_SetName))
        co_await prompt->IWaitUntilClose(kCheckDelay);
}

Routine GameView_Main::IWelcome() {
    const DailyHall& today = GameDataManager::DailyUserData().DailyHall_;
    // Day 1 has no welcome, and later days show it once. `PlayWelcome` sets the flag.
    if (today.loginDays <= 1 || today.hasShowWelcomeToday)
        co_return;
    // Shared with the callback, so the flag outlives this routine if `Closed` removes it during
    // the animation.
    const auto isOver = std::make_shared<bool>(false);
    OtherFactory::CreateWelCome(GetNode(), today.loginDays, {this, [isOver] { *isOver = true; }});
    co_await WaitUntil([&] { return *isOver; });
}

void GameView_Main::EnterHall() {
    // A scene that already has the focus keeps it; the hall is only the default.
    if (!BaseSceneNode::CurrentFocusNode())
        HallScene_->Focus();
    OnStartEnterHall();
    HallDecController::Instance().SetHallEnable(true);
    WeakGuideMgr::Instance().Init();
    ScenesNavigation::SetDragEnable(true);
    // `exchange` returns the old value, so the event goes out on the first entry only.
    if (!std::exchange(IsFristOpen, true))
        EventCenter::SendEvent("GameViewMainOpen");
}

void GameView_Main::OnStartEnterHall() {
    if (auto* staff = App::Find<HallStaffObserver>())
        staff->UpdateSkillTimer = true;
    ToggleAutoEnterCustomer(true);
    CheckStaffEnable();
    RubbishNode::DeserializeAll();
    DropAwardNode::DeserializeAll();
    InGameTimeController::Instance().StartPassTime();
    PCComponentController::Instance().AddUpdateBuffListener();
}

void GameView_Main::CheckStaffEnable() {
    if (auto* staff = App::Find<HallStaffObserver>())
        staff->CheckStaffEnable();
}

// The instance id keeps two views apart on the shared runner: id 42 gives "42IOpenSchedule".
// Adding and removing must use the same routine name.
std::string GameView_Main::Key(std::string_view routine) const {
    return Format("{0}{1}", GetInstanceId(), routine);
}

} // namespace quorin
