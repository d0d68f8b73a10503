/*
 * Runs the tower dive by joining a model that holds the rules to a view that draws them. Opening
 * resets the model, creates the view and subscribes handlers to the model's properties, so later
 * writes by the tick or the jump button reach the scene through those handlers. The reset must
 * precede the subscription, because it replaces the properties along with their listeners. Once
 * the model reports the end, the tick is removed, the result is shown and `CloseView` passes on
 * the win flag.
 */
#include "esports/moba/qte/turret/MOBAQteTurretGameController.h"

#include "config/moba/NewMOBAGameSettings.h"
#include "core/language/NumberForms.h"
#include "engine/base/Format.h"
#include "engine/scene/Wait.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/factory/MOBAFactory.h"
#include "esports/moba/qte/MOBAQteRegistry.h"
#include "esports/moba/qte/games/QteTick.h"
#include "esports/moba/qte/turret/MOBAHandle_TurretGame.h"
#include "esports/moba/qte/turret/TurretGameHPBar.h"
#include "save/GameDataManager.h"

namespace quorin {

REGISTER_MOBA_QTE(support, MOBAQteTurretGameController)

namespace {

/// The marksman's shot lands a moment after the countdown, and only while the dive's view is still there.
Routine SniperHit(float seconds) {
    co_await WaitSeconds(seconds);
    // The dive is already lost when this runs. The write reaches `OnPlayerHP`, which empties the
    // diver's bar and plays the death.
    MOBAQteTurretGameController::Instance().model().playerHPPercent100.Set(0);
}

} // namespace

void MOBAQteTurretGameController::OpenView(Ref<Node> viewParent, const MOBAQTEInitArgs& args,
                                           Callback<bool> complete) {
    onComplete = std::move(complete);
    // Comes before the view's `Init`, whose text shows the `playerAttackPowerPercent` worked out
    // here.
    m_Model.ResetModel(args.releaseDegree01, GameDataManager::MOBAGameSetting().QTETurretParams);
    m_View = MOBAFactory::CreateFromTemplate<MOBAHandle_TurretGame>(kTemplate, viewParent);
    if (!m_View)
        return;
    m_View->Init(args, ShownDecimal(Format("{0:.3g}", m_Model.playerAttackPowerPercent)),
                 Callback<>(this, &MOBAQteTurretGameController::MOnCilck));
    MInit();
}

void MOBAQteTurretGameController::MInit() {
    AddQteTick<MOBAQteTurretGameController>(kTickKey, *m_View);
    // Each handler runs once now, to draw the first state.
    const auto watch = [this](auto& property, void (MOBAQteTurretGameController::*handler)()) {
        property.onValueChanged.Add(this, handler);
        (this->*handler)();
    };
    watch(m_Model.playerHPPercent100, &MOBAQteTurretGameController::OnPlayerHP);
    watch(m_Model.enemyHPPercent100, &MOBAQteTurretGameController::OnEnemyHP);
    watch(m_Model.isTowerSafeBlue, &MOBAQteTurretGameController::OnTowerColour);
    watch(m_Model.isPlayerInTowerRange, &MOBAQteTurretGameController::OnInRange);
    // This handler also sets the button, so its first run draws the button for a diver out of
    // range.
    watch(m_Model.playerAttacking, &MOBAQteTurretGameController::OnPlayerAttacking);
    watch(m_Model.enemyIsAttacking, &MOBAQteTurretGameController::OnEnemyAttacking);
    watch(m_Model.countDown, &MOBAQteTurretGameController::OnCountdown);
}

// Stops the tick but leaves the property listeners in place: `SniperHit` still needs `OnPlayerHP`
// after the game has finished.
void MOBAQteTurretGameController::MDisInit() {
    CoroutineManager::Instance().RemoveCoroutine(kTickKey);
}

void MOBAQteTurretGameController::OnPlayerHP() {
    if (!m_View)
        return;
    // The model keeps health as a percentage and the bar wants points: 75 percent of 2000 points
    // is shown as 1500/2000. A last hit may leave the percentage below zero, which the bar clamps.
    const float health = m_Model.playerHPPercent100.Get();
    m_View->PlayerBar().SetAmount(health * static_cast<float>(m_Model.playerHP) * 0.01f,
                                  static_cast<float>(m_Model.playerHP));
    if (health <= 0)
        m_View->PlayDiverDead();
}

void MOBAQteTurretGameController::OnEnemyHP() {
    if (!m_View)
        return;
    const float health = m_Model.enemyHPPercent100.Get();
    m_View->EnemyBar().SetAmount(health * static_cast<float>(m_Model.towerEnemyHP) * 0.01f,
                                 static_cast<float>(m_Model.towerEnemyHP));
    // Takes the percentage left, not the points given to the bar.
    m_View->SetDiverAttack(health);
}

void MOBAQteTurretGameController::OnTowerColour() {
    if (m_View)
        m_View->TurnTowerSafeState(m_Model.isTowerSafeBlue.Get());
}

void MOBAQteTurretGameController::OnInRange() {
    if (m_View)
        m_View->TurnPlayerInRange(m_Model.isPlayerInTowerRange.Get());
}

void MOBAQteTurretGameController::OnPlayerAttacking() {
    if (!m_View)
        return;
    m_View->TurnDiverAttackState(m_Model.playerAttacking.Get());
    // The button follows the range rather than the attack flag, which the model updates later, in
    // its tick.
    m_View->TurnButtonState(m_Model.isPlayerInTowerRange.Get());
}

void MOBAQteTurretGameController::OnEnemyAttacking() {
    if (m_View)
        m_View->TurnTowerAttackEffect(m_Model.enemyIsAttacking.Get());
}

void MOBAQteTurretGameController::OnCountdown() {
    if (m_View)
        m_View->SetCountdown(m_Model.countDown.Get(), m_Model.maxCountdown());
}

// The model ignores the flip unless the game runs. Redrawing the button from the model, not from
// the press, keeps it right in that case too.
void MOBAQteTurretGameController::MOnCilck() {
    m_Model.FlipInRange();
    if (m_View)
        m_View->TurnButtonState(m_Model.isPlayerInTowerRange.Get());
}

void MOBAQteTurretGameController::StartGame() {
    m_Model.StartGame();
}

void MOBAQteTurretGameController::MTick(float deltaTime) {
    if (!m_Model.isGameRunning || !m_View)
        return;
    const MOBAQteTurretGameModel::TickResult result = m_Model.MTick(deltaTime);
    // At the countdown's end both result flags come in the same tick, so the shot is started
    // before `MFinishGame` begins the closing.
    if (result.sniperSkill) {
        m_View->PlaySniperSkill();
        m_View->StartRoutine(SniperHit(kSniperHitSeconds));
    }
    if (result.finished)
        MFinishGame();
}

void MOBAQteTurretGameController::MFinishGame() {
    m_Model.isGameRunning = false;
    // The tick goes first, so the model stays still while the result is shown.
    MDisInit();
    if (!m_View)
        return;
    m_View->SetHideHandle();
    // Needed when time runs out under fire: that tick returns before the model refreshes
    // `enemyIsAttacking`, which can therefore still be true.
    m_View->TurnTowerAttackEffect(false);
    MOBAController::Instance().ShowQTEEventResult(GetRoot(), m_Model.isGameWin, RuneTyoe(),
                                                  Callback<>(this, &MOBAQteTurretGameController::CloseView),
                                                  kResultDelay);
}

void MOBAQteTurretGameController::CloseView() {
    // `isGameWin` keeps its value after the finish until the next `ResetModel`, so it can still be
    // read here.
    CloseAndReport(kTickKey, m_Model.isGameWin);
}

} // namespace quorin
