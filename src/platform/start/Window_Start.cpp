/*
 * Takes the player from the opening story through the title and sign-in to the hall. Open shows
 * the story, whose end calls PlayGameEnterAnim; the title's buttons then lead to Login, and a
 * successful answer to GoMainView. Behind the transition two routines run side by side: LoadRes
 * does the loading, while CheckGameInitOk waits for the results and opens the hall, handing it
 * MClose. ClickEnabled holds back further sign-ins while one is pending, and isClickStart bars a
 * second load.
 */
#include "platform/start/Window_Start.h"

#include "core/assets/AssetBundleNames.h"
#include "core/audio/MAudioManager.h"
#include "core/language/ToLanguage.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/lifecycle/GameLoader.h"
#include "core/time/GetServerTime.h"
#include "core/timers/DelayCallAction.h"
#include "engine/base/Clock.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tweens.h"
#include "platform/account/LoginGame.h"
#include "platform/compliance/Authentication_Flow.h"
#include "platform/sdk/GameAdapter.h"
#include "platform/start/StartAnimPlayer.h"
#include "platform/start/UpdateVersionHelper.h"
#include "platform/story/FirstPlotPlayer.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "ui/popups/PopManager.h"
#include "ui/root/UIManager.h"
#include "ui/views/GameViewManager.h"
#include "ui/views/TransitionTool.h"

namespace quorin {
namespace {

double RealMilliseconds() {
    return App::Get<Clock>().MonotonicSeconds() * std::milli::den;
}

} // namespace

REGISTER_COMPONENT(Window_Start)
REGISTER_ACTION(Window_Start, Btn_AgeTip)

Ref<Window_Start> Window_Start::Find() {
    return WindowManager::Instance().GetActive<Window_Start>(WindowName::Window_Start);
}

bool Window_Start::CheckTimeSync() {
    if (GetServerTime::IsGetServerTime())
        return true;
    PopManager::Instance().Open(PopName::Pop_SyncTime, EnumName(MMCustomResManifest::firstscene));
    return false;
}

void Window_Start::Open() {
    constexpr float kAgeFadeSeconds = 3.5f;
    WindowBase::Open();
    Tweens::Fade(*m_AgeImage, 1, kAgeFadeSeconds);
    // With the story already watched, this runs PlayGameEnterAnim before it returns; otherwise the
    // title waits until the card is scratched.
    FirstPlotPlayer::Show(GetNode(), {this, &Window_Start::PlayGameEnterAnim});
    ClickEnabled = true;
    if (Authentication_Flow::IsInUse())
        Authentication_Flow::ShowAuthenticationPop({}, /*showQuickService=*/true);
}

void Window_Start::PlayGameEnterAnim() {
    constexpr float kVersionCheckDelay = 1;
    m_StartAnim->onBtnClick = {this, &Window_Start::OnClickLoginBtn};
    m_StartAnim->Play();
    MAudioManager::Instance().PlayBGM("BGM_TitleTheme", EnumName(MMCustomResManifest::firstscene));
    DelayCallAction::Instance().DelayStart(kVersionCheckDelay,
                                           &UpdateVersionHelper::OpenPopIfNewVersionIsReady);
}

void Window_Start::Btn_AgeTip() {
    Authentication_Flow::OpenAgeTip(ToLanguage("Title_AgeTip"));
}

// The first press finds ClickEnabled true and leaves it false, so it goes on to the provider; a
// press while it is false only starts a timer.
void Window_Start::Login(AuthType type) {
    constexpr float kStuckSeconds = 5;
    constexpr float kWeChatSeconds = 3;
    // A second restore would unpack over the first, and a sign-in would load the files being replaced.
    if (m_IsRestoring)
        return;
    // A provider may never answer, so trying again is what frees the buttons.
    if (!std::exchange(ClickEnabled, false))
        return EnableClickAfter(kStuckSeconds);
    // WeChat's buttons come back after 3 seconds even without an answer. For the other ways in, a
    // failed answer frees them, or a further press once its 5 seconds are over.
    if (type == AuthType::WeChat)
        EnableClickAfter(kWeChatSeconds);
    LoginGame::Instance().Login(type, {this, &Window_Start::OnLoginAnswered});
}

void Window_Start::EnableClickAfter(float seconds) {
    DelayCallAction::Instance().DelayStart(seconds, {this, [this] { ClickEnabled = true; }});
}

void Window_Start::OnLoginAnswered(bool success, const std::string& message) {
    if (success)
        return GoMainView();
    ClickEnabled = true;
    UIManager::ShowMessageCenter(ToLanguage("登录失败:") + message);
}

// With WeChat the buttons can be free before the answer arrives, so two sign-ins may both succeed.
// The flag is not cleared again, so only the first success starts a load.
void Window_Start::GoMainView() {
    if (std::exchange(isClickStart, true))
        return;
    const auto load = [this] {
        StartRoutine(LoadRes());
        StartRoutine(CheckGameInitOk());
    };
    TransitionTool::Instance().Play({this, load}, false);
}

Routine Window_Start::LoadRes() {
    const double start = RealMilliseconds();
    GameLoader& loader = App::Get<GameLoader>();
    loader.LoadOtherAB();
    co_await WaitUntil([&loader] { return loader.OtherAbLoadOk(); });
    LogInfo("==AB Load total: {0:.0f} ms", RealMilliseconds() - start);
    // The components are initialised only once the other bundles are in, and the logged time
    // leaves this step out.
    co_await loader.InitGameComponent({});
}

Routine Window_Start::CheckGameInitOk() {
    // After a restore the game is initialised first, but the bundles are still waited for.
    co_await WaitUntil([] { return GameLifecycle::IsGameInied() && App::Get<GameLoader>().OtherAbLoadOk(); });
    TransitionTool::Instance().Hide();
    EnterHall();
}

void Window_Start::EnterHall() {
    if (!GameLifecycle::IsGameInied()) {
        LogInfo("游戏尚未成功初始化");
        return;
    }
    const double start = RealMilliseconds();
    GameAdapter::ReportGameStart();
    GameDataSaveBufferHelper::Start();
    // The main view gets MClose as its callback, so this window and its bundle stay until the view
    // calls it.
    GameViewManager::Instance()
        .GetOrLoad(GameViewName::GameView_Main, EnumName(AssetBundleNames::prefabs))
        ->Open({this, &Window_Start::MClose}, false);
    LogInfo("==GameView_Main Open total: {0:.0f} ms", RealMilliseconds() - start);
}

void Window_Start::MClose() { // NOLINT(bugprone-virtual-near-miss)
    WindowManager::Instance().CloseAndUnload(WindowName::Window_Start,
                                             EnumName(MMCustomResManifest::firstscene));
}

} // namespace quorin
