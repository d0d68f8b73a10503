/*
 * Draws the archer's round and turns clicks into shots, while the model decides what they do.
 * BeginPlay builds the tower and opens the start panel, whose callback puts the archer and the
 * first enemy in place. From then on the round is a loop: the aim swings, a click looses the
 * arrow, a hit starts the climb, and the last walker to arrive calls for the next enemy and a new
 * aim. A miss, a quit or the boss's fall leads to EndPlay, which opens the result panel after a
 * pause. Nodes are held by references that may turn empty, so the routines check them again after
 * waiting.
 */
#include "minigames/archer/Window_ArcherGame.h"

#include "config/vip/VipGameCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/input/InputManager.h"
#include "core/language/ToLanguage.h"
#include "core/math/MathTools.h"
#include "core/math/RandomPicks.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "minigames/archer/ArcherGameController.h"
#include "minigames/framework/MiniGameFactory.h"
#include "minigames/framework/MiniGameHud.h"
#include "minigames/framework/PressOnAPopup.h"
#include "save/GameDataManager.h"
#include "ui/root/UIManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorin {

REGISTER_COMPONENT(Window_ArcherGame)

namespace {

// The tower's height on the screen while the archer stands at the foot; each climb lowers it from
// here.
constexpr float kTowerFoot = 300;
// Shorter than the climb, so the view has settled before the walkers arrive.
constexpr float kScrollSeconds = 1;
constexpr float kClimbSeconds = 2;
constexpr float kEnemyEnterSeconds = 0.5f;
// As long as the enemy's entrance, which starts at the same moment, so the aim appears as he
// reaches his stand.
constexpr float kAimDelay = 0.5f;
constexpr float kResultDelay = 1.5f;
constexpr float kCoinChance = 0.5f;
constexpr float kCoinRise = 30;
constexpr float kCoinPickAfter = 1.5f;
constexpr float kDeadSeconds = 1;
constexpr float kCritSeconds = 2;
// A floor holds two levels, one stand on each side, which makes 340 pixels.
constexpr float kFloorHeight = 2 * ArcherGameModel::kLevelHeight;
constexpr float kHalfWidth = 320;
/// The ends of the two flights of a floor, from the foot of the flight.
constexpr float kFlightEndX = 132;
/// The points float over the enemy, but no nearer the screen's side than this, so that "Head shot! +200"
/// stays whole in every language.
constexpr float kFloatReach = kHalfWidth - 170;

constexpr const char* kGameID = ArcherGameController::kGameID;

void SetAt(Node& node, Vec2 at) {
    node.SetAnchoredPosition(at);
}

} // namespace

ArcherGameModel& Window_ArcherGame::Model() const {
    return ArcherGameController::Instance().Model();
}

// The model counts as running while the start panel is still up. Clicks do nothing yet, since
// there is no archer and no swinging aim.
void Window_ArcherGame::BeginPlay() {
    ResetScene();
    const VipGameCfg* row = GameDataManager::VipGameCfgs().FindConfig(kGameID);
    Model().ResetBeforeStartGame(ArcherGameModel::kBossHP, row,
                                 MiniGameController::GetDefaultLotteryAmount(kGameID));
    CreateFloor(ArcherGameModel::kFloorCount);
    m_Hud->SetTitle(row ? row->Name : std::string());
    m_Hud->SetQuitVisible(true);
    m_Hud->SetHint(ToLanguage("ArcherGame_Hint"));
    m_Hud->onQuit.Add(this, &Window_ArcherGame::OnQuit);
    InputManager::Instance().onClick.Add(this, &Window_ArcherGame::OnClick);
    RefreshHud();
    MiniGameController::OpenStartPanel(kGameID, GetNode(), {this, &Window_ArcherGame::InitPlayerAndEnemy});
}

// Takes back the two subscriptions made in BeginPlay, so that neither calls a disabled window.
void Window_ArcherGame::OnDisable() {
    WindowBase::OnDisable();
    InputManager::Instance().onClick.Remove(this, &Window_ArcherGame::OnClick);
    m_Hud->onQuit.Remove(this, &Window_ArcherGame::OnQuit);
    // Closed from outside the game, the play ends with its window.
    ArcherGameController::Instance().CloseView();
}

// Used before a play and again when the window closes. The tower's tweens are stopped first; a
// scroll still under way would pull it off its foot again.
void Window_ArcherGame::ResetScene() {
    Tweens::KillAll(*m_Tower);
    SetAt(*m_Tower, {0, kTowerFoot});
    for (const Ref<Node>& child : m_Floors->GetChildren())
        child->Destroy();
    for (const Ref<Node>& child : m_Actors->GetChildren())
        child->Destroy();
    m_PlayerInstance = {};
    m_CurrentEnemyInstance = {};
    m_ArrowInstance = {};
    m_IsSlighting = false;
    m_Climbers = 0;
    m_AimDelay.Stop();
    m_Aim->SetActive(false);
    m_ComboText->SetText({});
}

// Each floor gets a look drawn at random, and floor 3, for example, stands at 1020 pixels.
void Window_ArcherGame::CreateFloor(int number) {
    for (int floor = 0; floor < number; ++floor) {
        const TemplateName& look = m_FloorLooks[RandomIndex(m_FloorLooks.size())];
        Node& node = App::Get<Assets>().GetTemplate(look).Instantiate(m_Floors);
        SetAt(node, {-kHalfWidth, static_cast<float>(floor) * kFloorHeight});
        // Lower floors in front, so that each flight overlaps the ledge below it.
        node.SetAsFirstSibling();
    }
}

void Window_ArcherGame::InitPlayerAndEnemy() {
    // The player may have quit on the start panel, and then nobody is put on the tower.
    if (!Model().gameIsRunning.Get())
        return;
    if (m_PlayerInstance)
        m_PlayerInstance->Destroy();
    m_PlayerInstance = App::Get<Assets>().GetTemplate(m_PlayerPrefab).Instantiate(m_Actors);
    SetAt(*m_PlayerInstance, ArcherGameModel::StandPosition(0));
    FaceCentre(*m_PlayerInstance);
    // The model must know the enemy's level as well as the picture, because arrows are tested
    // against the model's stand and not against the node.
    Model().SetEnemy(false, 1);
    m_CurrentEnemyInstance = CreateEnemy(false, 1);
    StartSlight(kAimDelay);
}

Node& Window_ArcherGame::CreateEnemy(bool isBoss, int level) {
    const TemplateName& skin = isBoss ? m_BossPrefab : m_EnemySkins[RandomIndex(m_EnemySkins.size())];
    Node& enemy = App::Get<Assets>().GetTemplate(skin).Instantiate(m_Actors);
    BringEnemyIn(enemy, level);
    return enemy;
}

void Window_ArcherGame::BringEnemyIn(Node& enemy, int level) {
    const Vec2 stand = ArcherGameModel::StandPosition(level);
    const float side = stand.x > 0 ? 1.0f : -1.0f;
    // Starts two half widths beyond the stand on its own side: x 856 for a stand at 216, -856 for
    // one at -216.
    SetAt(enemy, {stand.x + side * 2 * kHalfWidth, stand.y});
    // Needs the position set just above, because the facing is read from it.
    FaceCentre(enemy);
    Tweens::MoveAnchored(enemy, stand, kEnemyEnterSeconds);
}

void Window_ArcherGame::FaceCentre(Node& actor) const {
    // Drawn facing left: those on the right look at the middle as they are.
    const Vec2 scale = actor.GetScale();
    actor.SetScale({actor.GetAnchoredPosition().x > 0 ? std::abs(scale.x) : -std::abs(scale.x), scale.y});
}

// Puts the aim back to 0 and rising, discards the last arrow and shows the aim after the delay.
// The earlier wait is stopped, so two of them cannot both switch the aim on.
void Window_ArcherGame::StartSlight(float delay) {
    m_IsSlighting = false;
    Model().SetAim(0, false);
    m_AimLine->SetRotation(0);
    m_AimFan->SetFill(0);
    m_Aim->SetActive(false);
    if (m_ArrowInstance)
        m_ArrowInstance->Destroy();
    m_ArrowInstance = {};
    m_AimDelay.Stop();
    m_AimDelay = StartRoutine(ShowAimLater(delay));
}

Routine Window_ArcherGame::ShowAimLater(float delay) {
    co_await WaitSeconds(delay);
    // The play may have ended during the wait, and the aim must then stay hidden.
    if (!Model().gameIsRunning.Get() || !m_PlayerInstance)
        co_return;
    const int level = Model().curLadderInFloorIndex.Get();
    const bool onRight = ArcherGameModel::IsRightStand(level);
    const Vec2 nock = ArcherGameModel::kNock;
    // The same point from which the model looses the arrow, so line and arrow meet: (182, 66) on
    // level 0.
    SetAt(*m_Aim, ArcherGameModel::StandPosition(level) + Vec2(onRight ? -nock.x : nock.x, nock.y));
    m_Aim->SetScale({onRight ? 1.0f : -1.0f, 1});
    m_Aim->SetActive(true);
    m_IsSlighting = true;
}

void Window_ArcherGame::OnUpdate() {
    if (!IsOpen())
        return;
    const float seconds = FrameClock::Instance().DeltaTime();
    if (m_IsSlighting) {
        Model().StepAim(seconds, m_SlightMoveScale);
        // A step can carry the angle just below 0, which the fan's fill could not show.
        const float angle = std::clamp(Model().AimAngle(), 0.0f, 360.0f);
        // The aim is drawn pointing left, so raising it is a clockwise turn; the mirrored scale
        // serves the left stands. The fan fills by the share of a full circle, 45 degrees giving
        // 0.125.
        m_AimLine->SetRotation(-angle);
        m_AimFan->SetFill(angle / 360);
    }
    if (m_ArrowInstance)
        StepArrow(seconds);
    RefreshHud();
}

void Window_ArcherGame::OnClick() {
    // A press on a popup over the round, such as a new guest's card, is the popup's.
    if (!Model().gameIsRunning.Get() || !IsOpen() || !m_PlayerInstance || !m_IsSlighting ||
        PressLandedOnAPopup())
        return;
    // Closes the gate for further clicks. It opens again when the next aim is shown, so one arrow
    // flies at a time.
    m_IsSlighting = false;
    m_Aim->SetActive(false);
    Model().Shoot(m_ArrowSpeed);
    m_ArrowInstance = App::Get<Assets>().GetTemplate(m_ArrowPrefab).Instantiate(m_Actors);
    if (const Ref<Animator> archer = m_PlayerInstance->Get<Animator>())
        archer->Play("Attack");
    MAudioManager::Instance().PlaySound("SoundEffect_ArcherGame_Paperpalneshort");
    // A step of no time puts the new node at the bow and turns it along its flight at once,
    // instead of in the next frame.
    StepArrow(0);
}

// Moves the arrow in the model, copies place and direction to the node, then acts on the result.
// On a hit or a miss both the node and the model's arrow go before anything else happens, so
// OnUpdate does not step a finished arrow.
void Window_ArcherGame::StepArrow(float seconds) {
    const ArcherGameModel::ArrowHit hit = Model().StepArrow(seconds);
    if (const auto& arrow = Model().GetArrow()) {
        SetAt(*m_ArrowInstance, arrow->position);
        m_ArrowInstance->SetRotation(std::atan2(arrow->velocity.y, arrow->velocity.x) * 180 /
                                     std::numbers::pi_v<float>);
    }
    switch (hit) {
    case ArcherGameModel::ArrowHit::None:
        return;
    case ArcherGameModel::ArrowHit::Expired:
        m_ArrowInstance->Destroy();
        m_ArrowInstance = {};
        Model().DropArrow();
        FinishGame(false);
        return;
    case ArcherGameModel::ArrowHit::Head:
    case ArcherGameModel::ArrowHit::Body:
        m_ArrowInstance->Destroy();
        m_ArrowInstance = {};
        Model().DropArrow();
        SetHurt(hit == ArcherGameModel::ArrowHit::Head);
        return;
    }
}

// Counts the flying arrow as a head shot wherever it is, skipping the box test. Returns false with
// no arrow in the air or no enemy to strike.
bool Window_ArcherGame::StrikeHeadNow() {
    if (!m_ArrowInstance || !m_CurrentEnemyInstance)
        return false;
    m_ArrowInstance->Destroy();
    m_ArrowInstance = {};
    Model().DropArrow();
    SetHurt(true);
    return true;
}

// Lets the model book the hit first, then shows its outcome: coin, points, combo, sounds and the
// enemy's reaction. It ends in the climb, or in EndPlay when the boss has fallen.
void Window_ArcherGame::SetHurt(bool isCrit) {
    if (!m_CurrentEnemyInstance)
        return;
    Node& enemy = *m_CurrentEnemyInstance;
    const Vec2 at = enemy.GetAnchoredPosition();
    const bool dropsCoin = MathTools::Simulation(kCoinChance);
    // The coin is drawn by lot here and its worth handed to the model, so the picture and the sum
    // agree; without a coin the worth is 0.
    const int worth = dropsCoin ? MiniGameController::GetVipCoinsBonusConfig(kGameID) : 0;
    const bool wasBoss = Model().EnemyIsBoss();
    const ArcherGameModel::HurtOutcome outcome = Model().SetHurt(isCrit, worth);
    if (dropsCoin)
        DropCoin(at);
    const std::string points =
        Format("+{0}", isCrit ? MiniGameRules::kScorePerPerfect : MiniGameRules::kScorePerSuccess);
    // An enemy at x 216 has its points shown at 150.
    MiniGameFactory::CreateFloatScore(*m_Actors, {std::clamp(at.x, -kFloatReach, kFloatReach), at.y + 150},
                                      isCrit ? ToLanguage("ArcherGame_HeadShot") + " " + points : points);
    m_ComboText->SetText(Format("X{0}", Model().hitCombo.Get()));
    m_ComboAnimator->Play("ArcherGame_Combo", 0, 0);

    if (outcome.addedSpin)
        UIManager::ShowMessageCenter("Msg_AddGame");
    if (!wasBoss || outcome.won) {
        // A plain enemy, or the boss at its last hit point, falls where it stands.
        if (const Ref<Animator> look = enemy.Get<Animator>())
            look->Play("ArcherGame_Dead", 0, 0);
        // The body stays for its animation, but the reference is dropped at once, so the fallen
        // enemy cannot be hit again.
        enemy.DestroyAfter(kDeadSeconds);
        m_CurrentEnemyInstance = {};
    } else if (const Ref<Animator> look = enemy.Get<Animator>()) {
        look->Play("ArcherGame_GetHit", 0, 0);
    }
    // The effect sits 75 above the feet, or 112.5 for the larger boss.
    if (isCrit)
        PlayCrit(at + Vec2(0, 75 * (wasBoss ? ArcherGameModel::kBossScale : 1.0f)));
    MAudioManager::Instance().PlaySound(isCrit ? "SoundEffect_ArcherGame_Crit"
                                               : "SoundEffect_ArcherGame_Hit");
    // The model has already closed the play, so the window's FinishGame would be refused here and
    // EndPlay is called directly.
    if (outcome.won)
        return EndPlay(true);
    StartRoutine(Climb(outcome.moveEnemy));
}

Routine Window_ArcherGame::Climb(bool moveEnemy) {
    // The model's level has already moved on, so the walk starts one below it.
    const int from = Model().curLadderInFloorIndex.Get() - 1;
    // The first climb takes the tower from 300 to 130, one level down.
    Tweens::MoveAnchoredY(*m_Tower, kTowerFoot - static_cast<float>(from + 1) * ArcherGameModel::kLevelHeight,
                          kScrollSeconds)
        .SetEase(Ease::Linear);
    // Set before either walk starts, since each of them counts it down on arrival.
    m_Climbers = moveEnemy ? 2 : 1;
    if (moveEnemy && m_CurrentEnemyInstance)
        StartRoutine(MoveUp(m_CurrentEnemyInstance, from + 1, kClimbSeconds));
    co_await MoveUp(m_PlayerInstance, from, kClimbSeconds);
}

// Walks one level up in three legs: along the ledge, up the flight to the other side, and out to
// the next stand. A walker that disappears on the way ends the routine without reporting an
// arrival.
Routine Window_ArcherGame::MoveUp(Ref<Node> mover, int fromLevel, float seconds) {
    if (!mover)
        co_return;
    const float y = static_cast<float>(fromLevel) * ArcherGameModel::kLevelHeight;
    const float up = ArcherGameModel::kLevelHeight;
    const float side = ArcherGameModel::IsRightStand(fromLevel) ? 1.0f : -1.0f;
    const std::vector<Vec2> path{mover->GetAnchoredPosition(),
                                 {side * kFlightEndX, y},
                                 {-side * kFlightEndX, y + up},
                                 ArcherGameModel::StandPosition(fromLevel + 1)};
    const Ref<Animator> look = mover->Get<Animator>();
    if (look)
        look->SetFloat("moveSpeed", 1);
    // The flights face the way they climb, so the walker turns at the foot of each.
    mover->SetScale({side * std::abs(mover->GetScale().x), mover->GetScale().y});
    const float total = seconds;
    for (float elapsed = 0; elapsed < total;) {
        co_await WaitFrame();
        if (!mover)
            co_return;
        elapsed += FrameClock::Instance().DeltaTime();
        // Each leg takes a third of the time, whatever its length. After 1 of 2 seconds the
        // progress is 1.5, which is halfway up the flight.
        const float progress = std::min(elapsed / total, 1.0f) * 3;
        // At the very end progress is 3; the limit keeps it on the last leg, so the index after it
        // is still within the path.
        const int leg = std::min(static_cast<int>(progress), 2);
        const float along = progress - static_cast<float>(leg);
        SetAt(*mover,
              path[static_cast<std::size_t>(leg)] +
                  (path[static_cast<std::size_t>(leg) + 1] - path[static_cast<std::size_t>(leg)]) * along);
    }
    if (look)
        look->SetFloat("moveSpeed", 0);
    SetAt(*mover, path.back());
    FaceCentre(*mover);
    // When the boss climbs too, the later of the two arrivals goes on with the round.
    if (--m_Climbers <= 0)
        ReadyToContinueLevel();
}

// Asks the model who comes next. None means that the hurt boss has climbed along and stays the
// opponent, so just the aim starts anew, provided the play has not ended meanwhile.
void Window_ArcherGame::ReadyToContinueLevel() {
    switch (Model().CreateNewEnemyIfNeed()) {
    case ArcherGameModel::NextEnemy::Plain:
        m_CurrentEnemyInstance = CreateEnemy(false, Model().EnemyLevel());
        break;
    case ArcherGameModel::NextEnemy::Boss:
        m_CurrentEnemyInstance = CreateEnemy(true, Model().EnemyLevel());
        MAudioManager::Instance().PlaySound("SoundEffect_ArcherGame_Boss");
        break;
    case ArcherGameModel::NextEnemy::None:
        break;
    }
    if (Model().gameIsRunning.Get())
        StartSlight(kAimDelay);
}

void Window_ArcherGame::DropCoin(Vec2 at) {
    const Ref<Animator> coin = MiniGameFactory::CreateCoins(*m_Actors);
    SetAt(coin->GetNode(), at + Vec2(0, kCoinRise + 60));
    coin->Play("ArcherGame_Coin_Idle");
    // The coin is passed as a parameter because the coroutine keeps its own copy of it; a capture
    // would live in the lambda object, which is gone after this statement.
    StartRoutine([](Ref<Animator> picked) -> Routine {
        co_await WaitSeconds(kCoinPickAfter);
        if (!picked)
            co_return;
        picked->Play("ArcherGame_Coin_Pick", 0, 0);
        MAudioManager::Instance().PlaySound("SoundEffect_MiniGames_GetGold");
        // The rest of the coin's two seconds, half a second for the picking animation.
        picked->GetNode().DestroyAfter(2 - kCoinPickAfter);
    }(coin));
}

void Window_ArcherGame::PlayCrit(Vec2 at) {
    Node& crit = App::Get<Assets>().GetTemplate(m_CritPrefab).Instantiate(m_Actors);
    SetAt(crit, at);
    crit.DestroyAfter(kCritSeconds);
}

void Window_ArcherGame::OnQuit() {
    FinishGame(false);
}

void Window_ArcherGame::FinishGame(bool isWin) {
    // The model agrees once per play, so a quit after a miss does not end it a second time.
    if (Model().FinishGame(isWin))
        EndPlay(isWin);
}

// Must run once per play, which its callers ensure through the model. The failure scene and the
// wait for the result panel run side by side, so the panel does not wait for the shot to land.
void Window_ArcherGame::EndPlay(bool isWin) {
    m_IsSlighting = false;
    m_Aim->SetActive(false);
    m_Hud->SetQuitVisible(false);
    m_Hud->SetHint({});
    if (!isWin)
        StartRoutine(FailureEffect());
    StartRoutine(OpenResultLater());
}

Routine Window_ArcherGame::FailureEffect() {
    // Quitting before the archer or an enemy is there leaves nothing to show.
    if (!m_CurrentEnemyInstance || !m_PlayerInstance)
        co_return;
    Node& shot = App::Get<Assets>().GetTemplate(m_EnemyGunsPrefab).Instantiate(m_Actors);
    const Ref<Node> shotRef = shot;
    SetAt(shot, m_CurrentEnemyInstance->GetAnchoredPosition() + Vec2(0, 100));
    MAudioManager::Instance().PlaySound("SoundEffect_ArcherGame_EnemyShot");
    constexpr float kReach = 10;
    while (shotRef && m_PlayerInstance) {
        // Aimed anew in each frame, as the archer may still be climbing when the player quits.
        const Vec2 aim = m_PlayerInstance->GetAnchoredPosition() + Vec2(0, 100);
        const Vec2 way = aim - shotRef->GetAnchoredPosition();
        // Leaving the loop here also keeps a zero vector from being normalised below.
        if (glm::length(way) <= kReach)
            break;
        const Vec2 step = glm::normalize(way) * m_EnemyShotSpeed * FrameClock::Instance().DeltaTime();
        // Does not overshoot: with 30 pixels left and a step of 50 it moves 30, and the next pass
        // ends the flight.
        SetAt(*shotRef, shotRef->GetAnchoredPosition() + (glm::length(step) > glm::length(way) ? way : step));
        shotRef->SetRotation(std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
        co_await WaitFrame();
    }
    if (shotRef)
        shotRef->Destroy();
    if (!m_PlayerInstance)
        co_return;
    if (const Ref<Animator> archer = m_PlayerInstance->Get<Animator>())
        archer->Play("Sulk");
    Tweens::Fade(*m_PlayerInstance->GetInChildren<Drawable>(Search::All), 0, 2);
    // As long as the fade, so the archer is removed once he can no longer be seen.
    m_PlayerInstance->DestroyAfter(2);
}

Routine Window_ArcherGame::OpenResultLater() {
    co_await WaitSeconds(kResultDelay);
    // The callback is not bound to this window and reaches the controller through its instance.
    MiniGameController::OpenResultPanel(Model(), GetNode(), Callback<>::Unowned([] {
                                            ArcherGameController::Instance().TryClaimAwardsIfNeed();
                                        }));
}

void Window_ArcherGame::RefreshHud() {
    const ArcherGameModel& model = Model();
    m_Hud->Show(model.currentScore.Get(), model.storeCoins.Get(), model.lotteryAward.Get());
    // Shows the boss's hit points once he is the enemy or no plain ones are left, and otherwise
    // how many plain enemies are still to come.
    if (model.EnemyIsBoss() || model.currentSimpleEnemyRemain.Get() <= 0)
        m_Hud->SetGoal(
            Format(ToLanguage("ArcherGame_BossHP_Format1"), std::max(model.currentBossHP.Get(), 0)));
    else
        m_Hud->SetGoal(Format(ToLanguage("ArcherGame_BossIn_Format1"), model.PlainEnemiesToCome()));
    // The bar belongs to the boss's own template, so it is looked up in the current instance and
    // skipped if absent. At 2 of 3 hit points it is two thirds full.
    if (m_CurrentEnemyInstance && model.EnemyIsBoss())
        if (const Ref<Node> fill = m_CurrentEnemyInstance->FindDescendant("HpFill"))
            fill->Get<Image>()->SetFill(static_cast<float>(std::max(model.currentBossHP.Get(), 0)) /
                                        static_cast<float>(std::max(model.maxBossHP, 1)));
    // The distance to the next spin stays hidden until the first hit, and again when nothing
    // remains to be reached.
    const int remain = model.hitCombo.Get() > 0 ? model.GetNextAwardLadderRemain() : 0;
    m_Hud->SetProgress(remain > 0 ? Format(ToLanguage("ArcherGame_ProgressText_Format1"), remain)
                                  : std::string());
}

} // namespace quorin
