/*
 * Shows a stick-bridge play on screen by turning the model's numbers and results into nodes,
 * tweens and sounds. BeginPlay builds the scene and starts the timer behind MTick, and StartPlay
 * lets the model react to it. When the stick falls, MMovePlayer starts a routine that waits
 * through the fall and the walk before OnMoveFinish settles the step. That either sets up the next
 * pillar or leads to FinishGame and the result panel. The model's values change at once while the
 * tweens catch up, so the order of reading the model and updating it matters here.
 */
#include "minigames/stick/Window_StickGame.h"

#include "config/vip/VipGameCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/device/DevelopeGameSettings.h"
#include "core/input/InputManager.h"
#include "core/language/ToLanguage.h"
#include "core/math/MathTools.h"
#include "core/math/RandomPicks.h"
#include "core/timers/TimerManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/scene/Wait.h"
#include "engine/tween/Tweens.h"
#include "minigames/framework/MiniGameFactory.h"
#include "minigames/framework/MiniGameHud.h"
#include "minigames/stick/StickGameController.h"
#include "save/GameDataManager.h"
#include "ui/root/UIManager.h"

#include <cmath>

namespace quorin {

REGISTER_COMPONENT(Window_StickGame)

namespace {

constexpr const char* kGameID = StickGameController::kGameID;
constexpr const char* kGrowSound = "SoundEffect_MiniGames_Gunzisc";
constexpr float kStickWidth = 18;
constexpr float kStickFallSeconds = 0.5f;
// Shorter than the stick's fall of 0.5 seconds, so the landing sound and the perfect effect start
// just before the stick lies flat.
constexpr float kStickLandsAfter = 0.4f;
// Counted from the start of the stick's fall, not from its landing; MovePlayerLater subtracts the
// part it has already waited.
constexpr float kWalkAfter = 1;
constexpr float kWalkSeconds = 1;
constexpr float kScrollSeconds = 0.5f;
// Longer than kFallSeconds, so the character's drop is over before the result panel opens.
constexpr float kResultDelay = 1.5f;
constexpr float kCoinPickSeconds = 1.5f;
constexpr float kCoinAbove = 56;
constexpr float kPerfectSeconds = 2;
constexpr float kRiseSeconds = 0.35f;
constexpr float kFallDepth = 900;
constexpr float kFallSeconds = 0.8f;
/// Both backdrop layers repeat every this many canvas units.
constexpr float kLayerTile = 640;
constexpr float kScoreAbove = 150;

} // namespace

StickGameModel& Window_StickGame::Model() const {
    return StickGameController::Instance().Model();
}

// Clears the scene before the model is reset, then draws from the fresh model. The row may be
// missing: the model then keeps its tuning and the title stays empty.
void Window_StickGame::BeginPlay() {
    ResetScene();
    const VipGameCfg* row = GameDataManager::VipGameCfgs().FindConfig(kGameID);
    StickGameModel& model = Model();
    model.ResetBeforeStartGame(row, MiniGameController::GetDefaultLotteryAmount(kGameID));
    model.InitGame();
    m_CurPlayerPillar = CreatePillarView();
    ShowPillar(*m_CurPlayerPillar, model.playerPillar.Get());
    MCreateNextPillar();
    CreatePlayer(model.playerPos.Get());
    // The opening scroll is set directly, without a tween; m_Parallax takes the same value so that
    // the first ScrollTrack starts from it.
    m_Track->SetAnchoredPosition({-model.mapPos.Get(), m_Track->GetAnchoredPosition().y});
    m_Parallax = model.mapPos.Get();

    m_Hud->SetTitle(row ? row->Name : std::string());
    m_Hud->SetQuitVisible(true);
    m_Hud->SetHint(ToLanguage("StickGame_Hint"));
    m_Hud->onQuit.Add(this, &Window_StickGame::OnQuit);
    // The timer already runs during the intro, but Tick returns None until StartPlay sets
    // isGameRunning, so a press on the intro grows no stick.
    TimerManager::Instance().AddTimerRepeat(StickGameController::kTickName, StickGameModel::kTickSeconds,
                                            {this, &Window_StickGame::MTick});
    RefreshHud();
    MiniGameController::OpenStartPanel(kGameID, GetNode(), {this, &Window_StickGame::StartPlay});
}

void Window_StickGame::StartPlay() {
    Model().isGameRunning.Set(true);
}

// Takes back the quit handler that BeginPlay added and stops the growing sound whatever state the
// stick was in.
void Window_StickGame::OnDisable() {
    WindowBase::OnDisable();
    m_Hud->onQuit.Remove(this, &Window_StickGame::OnQuit);
    MAudioManager::Instance().StopSoundLoop(kGrowSound);
    // Closed from outside the game, the play ends with its window.
    StickGameController::Instance().CloseView();
}

// Runs both before a new play and when the window closes, so it has to work on an empty scene as
// well as in the middle of a move.
void Window_StickGame::ResetScene() {
    TimerManager::Instance().Destroy(StickGameController::kTickName);
    if (m_IsGrowing)
        MAudioManager::Instance().StopSoundLoop(kGrowSound);
    m_IsGrowing = false;
    // The tweens go before the positions are set back; a scroll still running would overwrite the
    // zero. The backdrop tween belongs to the window itself, hence the second call.
    Tweens::KillAll(*m_Track);
    Tweens::KillAll(*this);
    m_Track->SetAnchoredPosition({0, m_Track->GetAnchoredPosition().y});
    for (const Ref<Node>& parent :
         {m_PillarParent, m_StickParent, m_CoinParent, m_PlayerParent, m_EffectParent})
        for (const Ref<Node>& child : parent->GetChildren())
            child->Destroy();
    // The references are emptied along with the nodes, because other methods test them to learn
    // whether there is something to move or destroy.
    m_Player = {};
    m_Stick = {};
    m_PlayerPillarQueue.clear();
    m_CurPlayerPillar = {};
    m_CurNextPillar = {};
    m_TempPillar = {};
    m_CoinsCreated.clear();
    m_Parallax = 0;
    m_FarLayer->SetAnchoredPosition({0, m_FarLayer->GetAnchoredPosition().y});
    m_NearLayer->SetAnchoredPosition({0, m_NearLayer->GetAnchoredPosition().y});
}

Node& Window_StickGame::CreatePillarView() {
    return App::Get<Assets>().GetTemplate(m_PillarPrefab).Instantiate(m_PillarParent);
}

// Anchor and pivot sit at the bottom left, so posFromStart can be used as the x position
// unchanged. The zone shows the same centre the model tests: 180 wide with an offset of 54 at each
// end leaves 72. The floor of 0 covers offsets of more than half the width.
void Window_StickGame::ShowPillar(Node& view, const StickGameModel::StickGamePillar& pillar) const {
    view.SetAnchors({{0, 0}, {0, 0}});
    view.SetPivot({0, 0});
    view.SetAnchoredPosition({pillar.posFromStart, 0});
    view.SetSize({pillar.width, Model().defaultPillarHeight});
    if (const Ref<Node> zone = view.FindDescendant("Zone"))
        zone->SetSize({std::max(pillar.width - 2 * pillar.offsetLeftRight, 0.0f), zone->GetSize().y});
}

// Reuses the view in m_CurNextPillar if there is one, so the caller must empty that reference
// first when the old pillar has to stay.
void Window_StickGame::MCreateNextPillar() {
    StickGameModel& model = Model();
    const StickGameModel::StickGamePillar& next = model.CreateNextPillar(
        RandomRange(0, StickGameModel::kPillarDrawMax + 1), MathTools::Simulation(model.createCoinsProb));
    if (!m_CurNextPillar)
        m_CurNextPillar = CreatePillarView();
    ShowPillar(*m_CurNextPillar, next);
    // It rises into place, so that the eye finds the new goal.
    m_CurNextPillar->SetAnchoredPosition({next.posFromStart, -model.defaultPillarHeight});
    Tweens::MoveAnchored(*m_CurNextPillar, {next.posFromStart, 0}, kRiseSeconds).SetEase(Ease::OutBack);
    // The coin hangs under its own parent and is placed at its final height at once; it does not
    // rise with the pillar.
    if (next.hasCoin)
        CreateCoinsAtNextPillar(next);
}

void Window_StickGame::CreatePlayer(float pos) {
    if (m_Player)
        m_Player->Destroy();
    m_Player = App::Get<Assets>().GetTemplate(m_PlayerPrefab).Instantiate(m_PlayerParent);
    m_Player->SetAnchoredPosition({pos, Model().defaultPlayerHeight});
    PlacePlayer("StickGame_Character_Idle");
}

// Only starts the clip; moving the character is left to the caller.
void Window_StickGame::PlacePlayer(const std::string& clip) {
    if (!m_Player)
        return;
    if (const Ref<Animator> look = m_Player->Get<Animator>())
        look->Play(clip, 0, 0);
}

// Coins are stored under the pillar's index, which OnMoveFinish uses to find the one to pick up. A
// coin already held under that index is destroyed first, so that no node is left without an entry.
void Window_StickGame::CreateCoinsAtNextPillar(const StickGameModel::StickGamePillar& pillar) {
    const Ref<Animator> coin = MiniGameFactory::CreateCoins(*m_CoinParent);
    coin->GetNode().SetAnchoredPosition(
        {pillar.posFromStart + pillar.width / 2, Model().defaultPillarHeight + kCoinAbove});
    coin->Play("ArcherGame_Coin_Idle");
    if (const auto old = m_CoinsCreated.find(pillar.index); old != m_CoinsCreated.end() && old->second)
        old->second->Destroy();
    m_CoinsCreated[pillar.index] = coin->GetNode();
}

// The entry is erased at once while the node lives on for the pick animation. An index without a
// coin is ignored.
void Window_StickGame::RecycleCoins(int index) {
    const auto coin = m_CoinsCreated.find(index);
    if (coin == m_CoinsCreated.end())
        return;
    if (coin->second) {
        if (const Ref<Animator> look = coin->second->Get<Animator>())
            look->Play("ArcherGame_Coin_Pick", 0, 0);
        coin->second->DestroyAfter(kCoinPickSeconds);
    }
    m_CoinsCreated.erase(coin);
}

// StartGrow falls through to Grow because the model has already grown the stick in that tick;
// without it the new stick would stay at length 0 until the next one.
void Window_StickGame::MTick() {
    if (!IsOpen())
        return;
    StickGameModel& model = Model();
    switch (
        model.Tick(InputManager::Instance().IsMouseDown, DevelopeGameSettings::InEffect()._stickGodMode)) {
    case StickGameModel::TickResult::None:
        return;
    case StickGameModel::TickResult::StartGrow:
        MAudioManager::Instance().PlaySoundLoop(kGrowSound);
        m_IsGrowing = true;
        CreateStickByPlayer();
        [[fallthrough]];
    case StickGameModel::TickResult::Grow:
        if (m_Stick)
            m_Stick->SetSize({kStickWidth, model.playerStickLength.Get()});
        return;
    case StickGameModel::TickResult::Fall:
        MMovePlayer();
        return;
    }
}

void Window_StickGame::CreateStickByPlayer() {
    m_Stick = App::Get<Assets>().GetTemplate(m_StickPrefab).Instantiate(m_StickParent);
    m_Stick->SetAnchors({{0, 0}, {0, 0}});
    // With the pivot at the bottom middle the stick grows upward from its foot and later turns
    // around it.
    m_Stick->SetPivot({0.5f, 0});
    m_Stick->SetAnchoredPosition({Model().StickFoot(), Model().defaultPlayerHeight});
    m_Stick->SetSize({kStickWidth, 0});
    m_PlayerPillarQueue.push_back(m_Stick);
}

// The fallen length is worked out from the plan: a tip at 380 and a foot at 180 give 200. This
// holds only until OnMoveFinish moves playerPos, and the foot with it.
void Window_StickGame::MMovePlayer() {
    if (m_IsGrowing)
        MAudioManager::Instance().StopSoundLoop(kGrowSound);
    m_IsGrowing = false;
    const auto& move = Model().GetNextMoveInfo();
    // The length went back to 0 with the plan: the stick keeps the length it fell with.
    if (m_Stick && move)
        m_Stick->SetSize({kStickWidth, move->basePos - Model().StickFoot()});
    if (m_Stick)
        Tweens::Rotate(*m_Stick, -90, kStickFallSeconds).SetEase(Ease::Linear);
    StartRoutine(MovePlayerLater());
}

// Spans the time from the stick's fall to the end of the walk: 0.4 seconds to the landing sound,
// 0.6 more to the first step and 1 for the walk. The model is not updated until all 2 seconds have
// passed.
Routine Window_StickGame::MovePlayerLater() {
    co_await WaitSeconds(kStickLandsAfter);
    const auto& move = Model().GetNextMoveInfo();
    if (!move)
        co_return;
    MAudioManager::Instance().PlaySound("SoundEffect_MiniGames_GunZidaodi");
    // The effect is drawn under another parent than the pillar, so the centre's position goes
    // through world space to reach the effect parent's own coordinates.
    if (move->willCrit && m_CurNextPillar)
        if (const Ref<Node> centre = m_CurNextPillar->FindDescendant("Center"))
            PlayCrit(m_EffectParent->ToLocal(centre->ToWorld({0, 0})));
    co_await WaitSeconds(kWalkAfter - kStickLandsAfter);
    // ResetScene empties m_Player, and without this exit the walk would use a missing node.
    if (!m_Player)
        co_return;
    PlacePlayer("StickGame_Character_Move");
    Tweens::MoveAnchoredX(*m_Player, move->playerPos, kWalkSeconds).SetEase(Ease::Linear);
    co_await WaitSeconds(kWalkSeconds);
    if (!move->willFall)
        PlacePlayer("StickGame_Character_Idle");
    OnMoveFinish();
}

// Settles the walk in the model first, then shows what it brought. The scroll also runs after a
// fall, since the character has walked out to the stick's tip.
void Window_StickGame::OnMoveFinish() {
    StickGameModel& model = Model();
    const int landedIndex = model.nextPillar.Get().index;
    const StickGameModel::MoveOutcome outcome =
        model.OnMoveFinish(MiniGameController::GetVipCoinsBonusConfig(kGameID));
    ScrollTrack();
    if (outcome.landed) {
        if (outcome.addedSpin)
            UIManager::ShowMessageCenter("Msg_AddGame");
        const std::string points = Format("+{0}", outcome.points);
        MiniGameFactory::CreateFloatScore(
            *m_EffectParent, m_Player->GetAnchoredPosition() + Vec2(0, kScoreAbove),
            outcome.crit ? ToLanguage("StickGame_Perfect") + " " + points : points);
        if (outcome.gotCoin) {
            RecycleCoins(landedIndex);
            MAudioManager::Instance().PlaySound("SoundEffect_MiniGames_GetGold");
        }
    }
    // Has to come before the pillar views change hands: a finished play gets no further pillar.
    if (outcome.finished)
        return FinishGame();
    // The pillar left behind stays drawn; the one landed on becomes the character's.
    if (m_TempPillar)
        m_TempPillar->Destroy();
    m_TempPillar = m_CurPlayerPillar;
    m_CurPlayerPillar = m_CurNextPillar;
    // Emptied so that MCreateNextPillar makes a new view instead of moving the pillar the
    // character now stands on. After landing on B from A, the views are A behind, B underfoot and
    // C ahead; landing on C removes A.
    m_CurNextPillar = {};
    MCreateNextPillar();
}

// Starts after the walk, not during it. playerPos and mapPos grow by the same moveLength, so the
// character comes back to the same place in view: 150 - 50 and later 450 - 350 both give 100.
void Window_StickGame::ScrollTrack() {
    const float target = Model().mapPos.Get();
    Tweens::MoveAnchoredX(*m_Track, -target, kScrollSeconds).SetEase(Ease::Linear);
    Tweens::Float(*this, m_Parallax, target, kScrollSeconds,
                  {this,
                   [this](float value) {
                       // Keeps the value drawn last, so the next scroll starts where this one
                       // stopped. The remainder keeps a layer within one tile: 2000 units at a
                       // speed of 0.35 are 700, which shows as -60.
                       m_Parallax = value;
                       m_FarLayer->SetAnchoredPosition(
                           {-std::fmod(value * m_FarSpeed, kLayerTile), m_FarLayer->GetAnchoredPosition().y});
                       m_NearLayer->SetAnchoredPosition({-std::fmod(value * m_NearSpeed, kLayerTile),
                                                         m_NearLayer->GetAnchoredPosition().y});
                   }})
        .SetEase(Ease::OutQuad);
}

void Window_StickGame::PlayCrit(Vec2 at) {
    MAudioManager::Instance().PlaySound("SoundEffect_StickGame_Perfect");
    Node& crit = App::Get<Assets>().GetTemplate(m_PerfectPrefab).Instantiate(m_EffectParent);
    crit.SetAnchoredPosition(at);
    crit.DestroyAfter(kPerfectSeconds);
}

// Quitting is refused from the stick's fall until the landing is settled, because MovePlayerLater
// is still on its way to score that step.
void Window_StickGame::OnQuit() {
    if (!Model().isGameRunning.Get() || Model().playerState.Get() == StickGameModel::PlayerState::Moving)
        return;
    FinishGame();
}

// The first check lets the ending run once per play, so only one result panel is scheduled.
// isGameRunning has to be off before that panel is confirmed, since TryClaimAwards pays nothing
// while it is on.
void Window_StickGame::FinishGame() {
    StickGameModel& model = Model();
    if (!model.isGameRunning.Get())
        return;
    model.isGameRunning.Set(false);
    model.isFinished = true;
    if (m_IsGrowing)
        MAudioManager::Instance().StopSoundLoop(kGrowSound);
    m_IsGrowing = false;
    TimerManager::Instance().Destroy(StickGameController::kTickName);
    m_Hud->SetQuitVisible(false);
    m_Hud->SetHint({});
    // A quit before the last step also ends in the fall, even though the character stands on a
    // pillar.
    if (!model.GetIsWin())
        StartRoutine(FallDown());
    StartRoutine(OpenResultLater());
}

// The stick turns on from -90 to -180 only when the last plan was a miss. After a quit that plan
// is either missing or a landing, so the stick stays as it is.
Routine Window_StickGame::FallDown() {
    PlacePlayer("StickGame_Character_Fall");
    const auto& move = Model().GetNextMoveInfo();
    // A stick too short or too long drops after the one who trusted it.
    if (m_Stick && move && move->willFall)
        Tweens::Rotate(*m_Stick, -180, kFallSeconds).SetEase(Ease::InQuad);
    if (!m_Player)
        co_return;
    Tweens::MoveAnchoredY(*m_Player, m_Player->GetAnchoredPosition().y - kFallDepth, kFallSeconds)
        .SetEase(Ease::InQuad);
    co_await WaitSeconds(kFallSeconds);
}

// Runs alongside FallDown rather than after it, and its delay also applies to a won play.
Routine Window_StickGame::OpenResultLater() {
    co_await WaitSeconds(kResultDelay);
    MiniGameController::OpenResultPanel(
        Model(), GetNode(), Callback<>::Unowned([] { StickGameController::Instance().TryClaimAwards(); }));
}

void Window_StickGame::OnUpdate() {
    if (IsOpen())
        RefreshHud();
}

// Called on each update while the window is open, so score, coins and spins need no change
// handlers here. The progress text is cleared once no further mark lies ahead.
void Window_StickGame::RefreshHud() {
    const StickGameModel& model = Model();
    m_Hud->Show(model.score.Get(), model.vipCoins.Get(), model.lotteryCount.Get());
    m_Hud->SetGoal(Format(ToLanguage("StickGame_Goal_Format1"), model.playerMoveStep.Get(), model.winStep));
    const int remain = model.GetNextAwardStepRemain();
    m_Hud->SetProgress(remain > 0 ? Format(ToLanguage("StickGame_ProgressText_Format1"), remain)
                                  : std::string());
}

} // namespace quorin
