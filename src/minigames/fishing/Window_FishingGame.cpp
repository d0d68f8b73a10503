/*
 * Puts a fishing play on screen while the rules stay in the model. BeginPlay resets the model,
 * subscribes to its properties and starts a repeating timer; MTick steps the model, whose changes
 * come back through the handlers to move the bar, the label, the animations and the HUD. A catch
 * arrives through onPickFish and starts a routine that flies the fish into the row. The quit
 * button and a spent clock both lead to FinishGame, which detaches the window from the model
 * before the result panel opens.
 */
#include "minigames/fishing/Window_FishingGame.h"

#include "config/vip/VipGameCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/device/DevelopeGameSettings.h"
#include "core/language/ToLanguage.h"
#include "core/math/RandomPicks.h"
#include "core/timers/TimerManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "minigames/fishing/FishingGameController.h"
#include "minigames/framework/MiniGameHud.h"
#include "save/GameDataManager.h"
#include "ui/buttons/UIButton.h"
#include "ui/root/UIManager.h"

#include <algorithm>
#include <cmath>

namespace quorin {

REGISTER_COMPONENT(Window_FishingGame)

namespace {

using State = FishingGameModel::FishingActionState;
constexpr const char* kGameID = FishingGameModel::kGameID;
// Seconds the caught fish hangs on the line before it is hidden and its icon is made.
constexpr float kCatchDelay = 1;
constexpr float kFlySeconds = 1;
constexpr float kResultDelay = 1;
constexpr float kSpinMessageScale = 1.5f;
/// The reeling bar's time marker runs across this many canvas pixels.
constexpr float kBarReach = 280;
constexpr int kRowLength = 10;
constexpr float kIconStep = 54;

// Rounds up, so 59.2 seconds shows 01:00 and 0.1 still shows 00:01; 00:00 appears only once the
// time is at zero or below.
std::string MinutesAndSeconds(float seconds) {
    const int whole = std::max(static_cast<int>(std::ceil(seconds)), 0);
    return Format("{0}:{1}", whole / 60 < 10 ? Format("0{0}", whole / 60) : Format("{0}", whole / 60),
                  whole % 60 < 10 ? Format("0{0}", whole % 60) : Format("{0}", whole % 60));
}

} // namespace

FishingGameModel& Window_FishingGame::Model() const {
    return FishingGameController::Instance().Model();
}

// The model is reset before the window subscribes, so the direct calls to OnStateChanged and
// RefreshHud near the end draw the first state. The timer starts at once, but MTick does nothing
// until the start panel calls MInitGame.
void Window_FishingGame::BeginPlay() {
    ResetWindow();
    const VipGameCfg* row = GameDataManager::VipGameCfgs().FindConfig(kGameID);
    Model().ResetBeforeGameStart(row, MiniGameController::GetDefaultLotteryAmount(kGameID),
                                 MiniGameController::GetVipCoinsBonusConfig(kGameID),
                                 [] { return RandomUnit(); });
    // The owner is tested before the window is touched, because the model holds this callback and
    // the node may be gone when it fires.
    Model().onPickFish = [this, owner = Ref<Node>(GetNode())](int coins) {
        if (owner)
            MOnPickFish(coins);
    };
    m_Hud->SetTitle(row ? row->Name : std::string());
    m_Hud->SetQuitVisible(true);
    m_Hud->SetHint(ToLanguage("FishingGame_Hint"));
    m_Hud->onQuit.Add(this, &Window_FishingGame::OnQuit);
    m_ControlButton->onClick.Add(this, &Window_FishingGame::MOnClick);
    Model().actionState.onValueChanged.Add(this, &Window_FishingGame::OnStateChanged);
    Model().playerHitFish.onValueChanged.Add(this, &Window_FishingGame::OnTapsChanged);
    Model().timerState.onValueChanged.Add(this, &Window_FishingGame::OnTimerChanged);
    Model().countdown.onValueChanged.Add(this, &Window_FishingGame::RefreshHud);
    m_Listening = true;
    TimerManager::Instance().AddTimerRepeat(FishingGameController::kTickTimer, FishingGameModel::kTick,
                                            {this, &Window_FishingGame::MTick});
    OnStateChanged();
    RefreshHud();
    MiniGameController::OpenStartPanel(kGameID, GetNode(), {this, &Window_FishingGame::MInitGame});
}

// FinishGame and OnDisable both come here, and the flag makes the second call do nothing. The
// model belongs to the controller, not to the window, so whatever BeginPlay subscribes has to be
// removed here.
void Window_FishingGame::StopListening() {
    if (!m_Listening)
        return;
    m_Listening = false;
    m_ControlButton->onClick.Remove(this, &Window_FishingGame::MOnClick);
    m_Hud->onQuit.Remove(this, &Window_FishingGame::OnQuit);
    Model().actionState.onValueChanged.Remove(this, &Window_FishingGame::OnStateChanged);
    Model().playerHitFish.onValueChanged.Remove(this, &Window_FishingGame::OnTapsChanged);
    Model().timerState.onValueChanged.Remove(this, &Window_FishingGame::OnTimerChanged);
    Model().countdown.onValueChanged.Remove(this, &Window_FishingGame::RefreshHud);
    Model().onPickFish = {};
    TimerManager::Instance().Destroy(FishingGameController::kTickTimer);
}

void Window_FishingGame::OnDisable() {
    WindowBase::OnDisable();
    StopListening();
    // Closed from outside the game, the play ends with its window.
    FishingGameController::Instance().CloseView();
}

// Routines stop first; a catch still in flight could otherwise add its icon after the list is
// cleared.
void Window_FishingGame::ResetWindow() {
    StopAllRoutines();
    for (const Ref<Node>& fish : m_GotFishList)
        if (fish)
            fish->Destroy();
    m_GotFishList.clear();
    m_Hud->SetGoal({});
    m_Progress->SetActive(false);
    m_BiteMark->SetActive(false);
    m_GotFish->SetActive(false);
    PlayAnim(State::NoFishing);
}

// The quit button already works during the intro, so the play may be over, or the window closed,
// when the start panel calls back; the clock must not start then.
void Window_FishingGame::MInitGame() {
    if (!IsOpen() || !Model().IsUnderway())
        return;
    Model().gameIsRunning.Set(true);
}

void Window_FishingGame::MTick() {
    if (!IsOpen() || !Model().gameIsRunning.Get())
        return;
    Model().Tick(FishingGameModel::kTick);
    if (Model().gameIsRunning.Get() && Model().countdown.Get() <= 0)
        FinishGame();
    // Automatic play taps at most once a tick, so ten reeling taps take about one second.
    if (DevelopeGameSettings::InEffect()._autoFishingMode && Model().WaitsForATap())
        MOnClick();
}

void Window_FishingGame::MOnClick() {
    if (!IsOpen() || !Model().gameIsRunning.Get())
        return;
    // Read before the tap, which can change it: the tap that lands the fish still gets the reel
    // sound, while the strike that starts the reeling gets none.
    const State before = Model().actionState.Get();
    Model().OnClick();
    if (before == State::FishingFinish_Battle)
        MAudioManager::Instance().PlaySound("SoundEffect_FishingGame_Reel");
}

void Window_FishingGame::OnStateChanged() {
    const State state = Model().actionState.Get();
    m_Progress->SetActive(state == State::FishingFinish_Battle);
    m_BiteMark->SetActive(state == State::Fishing_Down);
    PlayAnim(state);
    switch (state) {
    case State::Fishing_Down:
        m_ButtonLabel->SetTextId(TextId("FishingGame_Button_Strike"));
        MAudioManager::Instance().PlaySound("SoundEffect_FishingGame_Bite");
        break;
    case State::FishingFinish_Battle:
        m_ButtonLabel->SetTextId(TextId("FishingGame_Button_Reel"));
        // Sets the fill as the bar appears, without waiting for a tap to change the count.
        OnTapsChanged();
        break;
    case State::Complete_Suc:
        m_ButtonLabel->SetTextId(TextId("FishingGame_Button_Caught"));
        break;
    case State::Complete_Fail:
        m_ButtonLabel->SetTextId(TextId("FishingGame_Button_Lost"));
        MAudioManager::Instance().PlaySound("SoundEffect_FishingGame_Lost");
        break;
    default:
        m_ButtonLabel->SetTextId(TextId("FishingGame_Button_Wait"));
        break;
    }
    RefreshHud();
}

// Three taps of ten give a fill of 0.301. The extra 0.01 leaves a sliver at zero taps, and the
// lower bound of 1 prevents a division by zero.
void Window_FishingGame::OnTapsChanged() {
    m_ProgressFill->SetFill((static_cast<float>(Model().playerHitFish.Get()) + 0.01f) /
                            static_cast<float>(std::max(Model().needClickToPick, 1)));
}

void Window_FishingGame::OnTimerChanged() {
    const FishingGameModel::TimerState& timer = Model().timerState.Get();
    if (timer.state != State::FishingFinish_Battle)
        return;
    const float most = Model().playerHandleOvertime;
    const float ratio = std::clamp((most - timer.timer) / most, 0.0f, 1.0f);
    m_TimerRemain->SetAnchoredPosition({ratio * kBarReach - kBarReach / 2, 25});
}

// The body plays on layer 0 and the rod on its own layer. Fishing_Slight and Fishing_Down change
// only the rod, so the body keeps the animation it had. A negative layer index skips the rod.
void Window_FishingGame::PlayAnim(State state) {
    switch (state) {
    case State::NoFishing:
        m_Player->Play("FishingGame_Idle_Character", 0);
        break;
    case State::FishingFinish_Battle:
        m_Player->Play("FishingGame_Struggle", 0, 0);
        break;
    case State::Complete_Suc:
        m_Player->Play("FishingGame_Success", 0, 0);
        break;
    case State::Complete_Fail:
        m_Player->Play("FishingGame_Fail", 0, 0);
        break;
    default:
        break;
    }
    const int rod = m_Player->GetLayerIndex("Fishingrod");
    if (rod < 0)
        return;
    if (state == State::Fishing_Slight)
        m_Player->Play("FishingGame_Bait_Fishingrod", rod, 0);
    else if (state == State::Fishing_Down)
        m_Player->Play("FishingGame_Hooked_Fishingrod", rod, 0);
    else
        m_Player->Play("FishingGame_Idle_Fishingrod", rod);
}

void Window_FishingGame::MOnPickFish(int coinsCount) {
    MAudioManager::Instance().PlaySound("SoundEffect_FishingGame_Catch");
    StartRoutine(PlayNewFishAnim(coinsCount > 0));
    if (Model().AddSpinsForCatch() > 0)
        UIManager::ShowMessageCenter("Msg_AddGame", kSpinMessageScale);
    RefreshHud();
}

Routine Window_FishingGame::PlayNewFishAnim(bool withCoins) {
    m_GotFish->SetActive(true);
    co_await WaitSeconds(kCatchDelay);
    m_GotFish->SetActive(false);
    // Keeps the row from holding more icons than fish counted: with three of each, this routine
    // adds none.
    if (static_cast<int>(m_GotFishList.size()) >= Model().curGotFish.Get())
        co_return;
    Node& icon = App::Get<Assets>().GetTemplate(m_GotFishPrefab).Instantiate(m_GotFishParent);
    const Ref<Node> iconRef = icon;
    // Ten to a row, left to right, the rows going down.
    const int place = static_cast<int>(m_GotFishList.size());
    // Place 0 sits at x = -243 and place 9 at 243, so a full row is centred; place 12 falls in the
    // second row at x = -135, y = -54.
    icon.SetAnchoredPosition(
        {static_cast<float>(place % kRowLength) * kIconStep - kIconStep * (kRowLength - 1) / 2,
         -static_cast<float>(place / kRowLength) * kIconStep});
    m_GotFishList.push_back(iconRef);
    // The icon takes its place now, giving the flight a target, but its picture stays hidden until
    // the copy arrives.
    const Ref<Node> picture = icon.GetChildren().empty() ? Ref<Node>() : icon.GetChildren().front();
    if (picture)
        picture->SetActive(false);
    // The catch leaves the line and swims up into its place in the row.
    Node& copy = App::Get<Assets>().GetTemplate(m_GotFishPrefab).Instantiate(m_Player->GetNode().GetParent());
    const Ref<Node> copyRef = copy;
    copy.SetPosition(m_GotFish->ToWorld({0, 0}));
    co_await WaitSeconds(0.2f);
    // Nodes can be destroyed during a wait, so the references are tested again before use.
    if (!copyRef || !iconRef)
        co_return;
    Tweens::Scale(*copyRef, copyRef->GetScale() * 0.5f, kFlySeconds);
    Tweens::Move(*copyRef, iconRef->ToWorld({0, 0}), kFlySeconds);
    co_await WaitSeconds(kFlySeconds);
    if (copyRef)
        copyRef->Destroy();
    if (!iconRef)
        co_return;
    if (picture)
        picture->SetActive(true);
    if (withCoins) {
        Node& coin = App::Get<Assets>().GetTemplate(m_FloatCoinPrefab).Instantiate(iconRef);
        if (const Ref<Animator> look = coin.Get<Animator>())
            look->Play("ArcherGame_Coin_Pick", 0, 0);
        coin.DestroyAfter(1);
        MAudioManager::Instance().PlaySound("SoundEffect_MiniGames_GetGold");
    }
}

void Window_FishingGame::OnQuit() {
    FinishGame();
}

// The model returns true only for the call that ends the play, so the result panel is scheduled
// once. The final state is drawn by hand before StopListening removes the handlers and the tick
// timer.
void Window_FishingGame::FinishGame() {
    if (!Model().FinishGame())
        return;
    m_Hud->SetQuitVisible(false);
    m_Hud->SetHint({});
    OnStateChanged();
    StopListening();
    StartRoutine(OpenResultLater());
}

// The callback captures nothing and goes to the controller singleton, so claiming does not depend
// on this window.
Routine Window_FishingGame::OpenResultLater() {
    co_await WaitSeconds(kResultDelay);
    MiniGameController::OpenResultPanel(
        Model(), GetNode(), Callback<>::Unowned([] { FishingGameController::Instance().TryClaimAwards(); }));
}

// The next-spin line stays blank until the first fish is caught, and again when no spin is left to
// earn.
void Window_FishingGame::RefreshHud() {
    const FishingGameModel& model = Model();
    m_Hud->Show(model.GetScore(), model.vipCoinsCount.Get(), model.lotteryAward.Get());
    m_Hud->SetGoal(MinutesAndSeconds(model.countdown.Get()));
    const int remain = model.curGotFish.Get() > 0 ? model.GetNextLotteryFishRemain() : 0;
    m_Hud->SetProgress(remain > 0 ? Format(ToLanguage("FishingGame_ProgressText_Format1"), remain)
                                  : std::string());
}

} // namespace quorin
