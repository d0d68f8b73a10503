/*
 * Runs one round of a flying game on screen: it shows the state of the model behind
 * FlyingGameController and feeds it time and taps. BeginPlay clears the scene, resets the model,
 * builds the course, hooks up input and the tick, then opens the start panel, whose callback is
 * StartFlight. From there OnFixedUpdate moves the flyer, MTick advances the map and acts on the
 * tick's outcome, and OnUpdate eases the drawn map between ticks. MTick and OnQuit both end in
 * EndPlay, which opens the result panel after a delay. OnDisable takes back what BeginPlay hooked
 * up.
 */
#include "minigames/flying/Window_FlyingGame.h"

#include "config/vip/VipGameCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/device/DevelopeGameSettings.h"
#include "core/input/InputManager.h"
#include "core/language/ToLanguage.h"
#include "core/math/RandomPicks.h"
#include "core/timers/TimerManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/scene/Wait.h"
#include "minigames/flying/FlyingGameController.h"
#include "minigames/framework/MiniGameFactory.h"
#include "minigames/framework/MiniGameHud.h"
#include "minigames/framework/PressOnAPopup.h"
#include "save/GameDataManager.h"
#include "ui/root/UIManager.h"

#include <algorithm>
#include <cmath>

namespace quorin {

REGISTER_COMPONENT(Window_FlyingGame)

namespace {

constexpr const char* kGameID = FlyingGameModel::kGameID;
constexpr float kResultDelay = 1.5f;
constexpr float kCapHeight = 36;
constexpr float kCapWidth = 124;
/// How much of the top pillar is drawn above the map.
constexpr float kTopDrawn = 600;
/// The finish flag stands on the ground past the last pair, so that it narrows no gap; its node is
/// placed by its middle.
constexpr float kFlagBeyond = 60;
constexpr float kFlagHalfHeight = 48;
/// The backdrop's tiles are this wide, and repeat.
constexpr float kTileWidth = 640;
// The shares of the map's travel that the two backdrop layers follow, for depth: at a scroll of
// 1000 the far layer has moved 150, the near one 400 and the ground the full 1000.
constexpr float kFarParallax = 0.15f;
constexpr float kNearParallax = 0.4f;
constexpr float kCoinGone = 1;

// The pivot goes to the corner first, so that the position names that corner and the size extends
// from it.
void Place(Node& node, Vec2 corner, Vec2 size) {
    node.SetPivot({0, 0});
    node.SetAnchoredPosition(corner);
    node.SetSize(size);
}

// Wraps the offset at one tile, so a layer never moves further than its repeat: a scroll of 1500
// leaves 1500 - 2 * 640 = 220, drawn at x = -220. The layer's height is kept, and an unset layer
// is skipped.
void Slide(const Ref<Node>& layer, float scroll) {
    if (layer)
        layer->SetAnchoredPosition({-std::fmod(scroll, kTileWidth), layer->GetAnchoredPosition().y});
}

} // namespace

FlyingGameModel& Window_FlyingGame::Model() const {
    return FlyingGameController::Instance().Model();
}

// The order matters: the model is reset before MInitGame, which builds the course from it, and
// RefreshHud then reads the fresh counts. A missing row is passed on as null and leaves the title
// empty.
void Window_FlyingGame::BeginPlay() {
    ResetScene();
    const VipGameCfg* row = GameDataManager::VipGameCfgs().FindConfig(kGameID);
    Model().ResetBeforeGameStart(row, MiniGameController::GetDefaultLotteryAmount(kGameID),
                                 MiniGameController::GetVipCoinsBonusConfig(kGameID));
    MInitGame();
    m_Hud->SetTitle(row ? row->Name : std::string());
    m_Hud->SetQuitVisible(true);
    m_Hud->SetHint(ToLanguage("FlyingGame_Hint"));
    m_Hud->onQuit.Add(this, &Window_FlyingGame::OnQuit);
    // Clicks and ticks arrive from here on, even under the start panel; both handlers return at
    // once while gameIsRunning is false.
    InputManager::Instance().onClick.Add(this, &Window_FlyingGame::MOnClick);
    TimerManager::Instance().AddTimerRepeat(FlyingGameController::kTickTimer, FlyingGameModel::kTick,
                                            {this, &Window_FlyingGame::MTick});
    RefreshHud();
    MiniGameController::OpenStartPanel(kGameID, GetNode(), {this, &Window_FlyingGame::StartFlight});
}

void Window_FlyingGame::OnDisable() {
    WindowBase::OnDisable();
    TimerManager::Instance().Destroy(FlyingGameController::kTickTimer);
    InputManager::Instance().onClick.Remove(this, &Window_FlyingGame::MOnClick);
    m_Hud->onQuit.Remove(this, &Window_FlyingGame::OnQuit);
    // Closed from outside the game, the play ends with its window.
    FlyingGameController::Instance().CloseView();
}

void Window_FlyingGame::ResetScene() {
    for (const Ref<Node>& pair : m_Pillars)
        if (pair)
            pair->Destroy();
    // Both lists run parallel to the course, so they are emptied together; the coins hang under
    // the pairs and go with them.
    m_Pillars.clear();
    m_Coins.clear();
    // Also drops an OpenResultLater still waiting, which would otherwise open the last round's
    // result over the new one.
    StopAllRoutines();
    m_ShownScroll = m_ScrollFrom = m_ScrollTo = 0;
    m_ScrollElapsed = m_ScrollSeconds = 0;
    // Zero seconds makes ScrollMap place the layers at once instead of easing there.
    ScrollMap(0, 0);
    m_Player->SetAnchoredPosition(FlyingGameModel::kPlayerStart + FlyingGameModel::kPlayerSize / 2.0f);
    m_Player->SetRotation(0);
    m_PlayerAnimator->Play("FlyingGame_Character_Idle", 0, 0);
}

// Creates one node per course entry, in course order, and stretches its parts to the entry's gap.
void Window_FlyingGame::MInitGame() {
    Model().BuildCourse([] { return RandomUnit(); });
    const float height = FlyingGameModel::kMapHeight;
    for (const auto& info : Model().Course()) {
        Node& pair = App::Get<Assets>().GetTemplate(m_PillarPrefab).Instantiate(m_PillarsRoot);
        pair.SetAnchoredPosition({info->localPosFromStart, 0});
        // With a bottom height of 200 and a gap of 180, the top pillar's foot is at 380; the caps
        // then cover 164 to 200 and 380 to 416, so they edge the gap without narrowing it. On a
        // pillar 100 wide a cap starts at (100 - 124) / 2 = -12 and juts out 12 on both sides.
        const float bottom = info->GetBottomHeight(height);
        const float topFoot = bottom + info->gapHeight;
        if (const Ref<Node> body = pair.FindDescendant("Bottom/Body"))
            Place(*body, {0, 0}, {info->width, bottom});
        if (const Ref<Node> cap = pair.FindDescendant("Bottom/Cap"))
            Place(*cap, {(info->width - kCapWidth) / 2, bottom - kCapHeight}, {kCapWidth, kCapHeight});
        if (const Ref<Node> body = pair.FindDescendant("Top/Body"))
            Place(*body, {0, topFoot}, {info->width, info->GetTopHeight(height) + kTopDrawn});
        if (const Ref<Node> cap = pair.FindDescendant("Top/Cap"))
            Place(*cap, {(info->width - kCapWidth) / 2, topFoot}, {kCapWidth, kCapHeight});
        if (const Ref<Node> flag = pair.FindDescendant("Flag")) {
            // The flag is part of the pair's template, so it has to be switched off on all pairs
            // but the last.
            flag->SetActive(info->isLast);
            flag->SetAnchoredPosition({info->width + kFlagBeyond, kFlagHalfHeight});
        }
        Ref<Animator> coin;
        if (info->hasCoin) {
            if (const Ref<Node> parent = pair.FindDescendant("CoinParent")) {
                coin = MiniGameFactory::CreateCoins(*parent);
                coin->GetNode().SetAnchoredPosition({info->width / 2 + 0.1f, bottom + info->gapHeight / 2});
                coin->Play("ArcherGame_Coin_Idle");
            }
        }
        // Pushed even when the pair has no coin: PickCoin uses the model's pair index on this
        // list, and a skipped entry would shift the later coins.
        m_Coins.push_back(coin);
        m_Pillars.push_back(pair);
    }
}

void Window_FlyingGame::StartFlight() {
    // Ended from the frame before the intro was over.
    if (!IsOpen() || !Model().IsUnderway())
        return;
    // The flyer hovers, flapping, until the player's first tap sends it off.
    Model().StartFlight();
    m_PlayerAnimator->Play("FlyingGame_Character_Fly", 0, 0);
}

// The flyer moves on the fixed step, apart from MTick, so its fall is not as coarse as the map's
// ticks.
void Window_FlyingGame::OnFixedUpdate() {
    if (!IsOpen() || !Model().gameIsRunning.Get())
        return;
    Model().StepBody(FrameClock::Instance().DeltaTime());
    PlacePlayer();
}

void Window_FlyingGame::PlacePlayer() {
    // Half the flyer's size turns the model's corner position into the middle by which the node is
    // placed.
    m_Player->SetAnchoredPosition(Model().PlayerPos() + FlyingGameModel::kPlayerSize / 2.0f);
    // Nose up while it climbs, down as it falls.
    m_Player->SetRotation(std::clamp(Model().PlayerVelocity() / 18, -55.0f, 25.0f));
}

// Eases the drawn map from where it stood at the last ScrollMap to its target: halfway from 100 to
// 110 it shows 105. Elapsed time is capped at the duration, so a late tick leaves the map waiting
// at the target, not running past it. The check for positive seconds also guards the division.
void Window_FlyingGame::OnUpdate() {
    if (!IsOpen())
        return;
    if (m_ScrollSeconds > 0) {
        m_ScrollElapsed = std::min(m_ScrollElapsed + FrameClock::Instance().DeltaTime(), m_ScrollSeconds);
        m_ShownScroll = m_ScrollFrom + (m_ScrollTo - m_ScrollFrom) * (m_ScrollElapsed / m_ScrollSeconds);
        m_Map->SetAnchoredPosition({-m_ShownScroll, m_Map->GetAnchoredPosition().y});
        Slide(m_FarLayer, m_ShownScroll * kFarParallax);
        Slide(m_NearLayer, m_ShownScroll * kNearParallax);
        Slide(m_Ground, m_ShownScroll);
    }
    RefreshHud();
}

void Window_FlyingGame::ScrollMap(float position, float seconds) {
    // Starts from what is drawn, not from the old target, so a tick that comes before the last
    // easing is done causes no jump.
    m_ScrollFrom = m_ShownScroll;
    m_ScrollTo = position;
    m_ScrollElapsed = 0;
    m_ScrollSeconds = seconds;
    if (seconds <= 0) {
        m_ShownScroll = position;
        m_Map->SetAnchoredPosition({-position, m_Map->GetAnchoredPosition().y});
        Slide(m_FarLayer, position * kFarParallax);
        Slide(m_NearLayer, position * kNearParallax);
        Slide(m_Ground, position);
    }
}

// One tick can pay a coin, pass a pair and end the flight together, so the outcomes are handled
// independently, with the end last. A negative pair index means that nothing happened.
void Window_FlyingGame::MTick() {
    if (!IsOpen() || !Model().gameIsRunning.Get())
        return;
    const FlyingGameModel::TickOutcome outcome =
        Model().Tick(DevelopeGameSettings::InEffect()._isFlyingGameGodMode);
    ScrollMap(Model().mapPosFromStart.Get(), FlyingGameModel::kTick);
    if (outcome.paidPair >= 0)
        PickCoin(outcome.paidPair);
    if (outcome.passedPair >= 0)
        OnPassPillar(outcome.addedSpin);
    if (outcome.ended)
        EndPlay(outcome.hit);
}

void Window_FlyingGame::MOnClick() {
    // A press on a popup over the round, such as a new guest's card, is the popup's.
    if (!IsOpen() || !Model().gameIsRunning.Get() || PressLandedOnAPopup())
        return;
    Model().Fly();
    m_PlayerAnimator->Play("FlyingGame_Character_Fly", 0, 0);
    MAudioManager::Instance().PlaySound("SoundEffect_FlyingGame_Fly");
}

void Window_FlyingGame::PickCoin(int pair) {
    // A negative index becomes a huge one here and fails the bounds check below.
    const std::size_t index = static_cast<std::size_t>(pair);
    if (index >= m_Coins.size() || !m_Coins[index])
        return;
    // Emptying the slot makes a second pick of the same pair do nothing, while the local reference
    // still plays the animation.
    const Ref<Animator> coin = std::exchange(m_Coins[index], {});
    coin->Play("ArcherGame_Coin_Pick", 0, 0);
    coin->GetNode().DestroyAfter(kCoinGone);
    MAudioManager::Instance().PlaySound("SoundEffect_MiniGames_GetGold");
}

void Window_FlyingGame::OnPassPillar(bool addedSpin) {
    MAudioManager::Instance().PlaySound("SoundEffect_FlyingGame_Pass");
    // The points rise over the flyer, where the eye is.
    MiniGameFactory::CreateFloatScore(*m_Player->GetParent(), m_Player->GetAnchoredPosition() + Vec2(0, 70),
                                      Format("+{0}", FlyingGameModel::kScorePerPass));
    if (addedSpin)
        UIManager::ShowMessageCenter("Msg_AddGame");
}

void Window_FlyingGame::OnQuit() {
    // FinishGame decides whether the quit counts; when it returns false, no second ending is
    // started.
    if (Model().FinishGame(false))
        EndPlay(false);
}

// `hit` picks the animation alone. The sound follows the win flag instead, so quitting without a
// win plays it too.
void Window_FlyingGame::EndPlay(bool hit) {
    m_Hud->SetQuitVisible(false);
    m_Hud->SetHint({});
    PlacePlayer();
    if (hit)
        m_PlayerAnimator->Play("FlyingGame_Character_Dead", 0, 0);
    if (!Model().GetIsWin())
        MAudioManager::Instance().PlaySound("SoundEffect_FlyingGame_Hit");
    StartRoutine(OpenResultLater());
}

Routine Window_FlyingGame::OpenResultLater() {
    // Leaves the ending in view before the panel covers it. The claim runs from the panel's
    // callback, which captures nothing of this window and reaches the controller by itself.
    co_await WaitSeconds(kResultDelay);
    MiniGameController::OpenResultPanel(Model(), GetNode(), Callback<>::Unowned([] {
                                            FlyingGameController::Instance().TryClaimAwardsIfNeed();
                                        }));
}

void Window_FlyingGame::RefreshHud() {
    const FlyingGameModel& model = Model();
    m_Hud->Show(model.GetScore(), model.vipCoins.Get(), model.lotteryCount.Get());
    m_Hud->SetGoal(
        Format(ToLanguage("FlyingGame_Goal_Format2"), model.passPillarCount.Get(), model.totalPillarCount));
    // Until the first pair is passed the remainder counts as 0, and the empty text makes the HUD
    // hide its progress line.
    const int remain = model.passPillarCount.Get() > 0 ? model.GetNextLotteryCountNeedPillar() : 0;
    m_Hud->SetProgress(remain > 0 ? Format(ToLanguage("FlyingGame_ProgressText_Format1"), remain)
                                  : std::string());
}

} // namespace quorin
