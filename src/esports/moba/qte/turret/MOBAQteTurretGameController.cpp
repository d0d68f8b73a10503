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
    MOBAQteTurretGameController::Instance().model().playerHPPercent100.Set(0);
}

} // namespace

Ref<Node> MOBAQteTurretGameController::GetRoot() const {
    return m_Handle ? Ref<Node>(m_Handle->GetNode()) : Ref<Node>();
}

void MOBAQteTurretGameController::OpenView(Ref<Node> viewParent, const MOBAQTEInitArgs& args,
                                           Callback<bool> complete) {
    onComplete = std::move(complete);
    m_Model.ResetModel(args.releaseDegree01, GameDataManager::MOBAGameSetting().QTETurretParams);
    m_Handle = MOBAFactory::CreateFromTemplate<MOBAHandle_TurretGame>(kTemplate, viewParent);
    if (!m_Handle)
        return;
    m_Handle->Init(args, ShownDecimal(Format("{0:.3g}", m_Model.playerAttackPowerPercent)),
                   Callback<>(this, &MOBAQteTurretGameController::MOnCilck));
    MInit();
}

void MOBAQteTurretGameController::MInit() {
    AddQteTick<MOBAQteTurretGameController>(kTickKey, *m_Handle);
    // Each handler runs once now, to draw the first state.
    const auto watch = [this](auto& property, void (MOBAQteTurretGameController::*handler)()) {
        property.onValueChanged.Add(this, handler);
        (this->*handler)();
    };
    watch(m_Model.playerHPPercent100, &MOBAQteTurretGameController::OnPlayerHP);
    watch(m_Model.enemyHPPercent100, &MOBAQteTurretGameController::OnEnemyHP);
    watch(m_Model.isTowerSafeBlue, &MOBAQteTurretGameController::OnTowerColour);
    watch(m_Model.isPlayerInTowerRange, &MOBAQteTurretGameController::OnInRange);
    watch(m_Model.playerAttacking, &MOBAQteTurretGameController::OnPlayerAttacking);
    watch(m_Model.enemyIsAttacking, &MOBAQteTurretGameController::OnEnemyAttacking);
    watch(m_Model.countDown, &MOBAQteTurretGameController::OnCountdown);
}

void MOBAQteTurretGameController::MDisInit() {
    CoroutineManager::Instance().RemoveCoroutine(kTickKey);
}

void MOBAQteTurretGameController::OnPlayerHP() {
    if (!m_Handle)
        return;
    const float health = m_Model.playerHPPercent100.Get();
    m_Handle->PlayerBar().SetAmount(health * static_cast<float>(m_Model.playerHP) * 0.01f,
                                    static_cast<float>(m_Model.playerHP));
    if (health <= 0)
        m_Handle->PlayDiverDead();
}

void MOBAQteTurretGameController::OnEnemyHP() {
    if (!m_Handle)
        return;
    const float health = m_Model.enemyHPPercent100.Get();
    m_Handle->EnemyBar().SetAmount(health * static_cast<float>(m_Model.towerEnemyHP) * 0.01f,
                                   static_cast<float>(m_Model.towerEnemyHP));
    m_Handle->SetDiverAttack(health);
}

void MOBAQteTurretGameController::OnTowerColour() {
    if (m_Handle)
        m_Handle->TurnTowerSafeState(m_Model.isTowerSafeBlue.Get());
}

void MOBAQteTurretGameController::OnInRange() {
    if (m_Handle)
        m_Handle->TurnPlayerInRange(m_Model.isPlayerInTowerRange.Get());
}

void MOBAQteTurretGameController::OnPlayerAttacking() {
    if (!m_Handle)
        return;
    m_Handle->TurnDiverAttackState(m_Model.playerAttacking.Get());
    m_Handle->TurnButtonState(m_Model.isPlayerInTowerRange.Get());
}

void MOBAQteTurretGameController::OnEnemyAttacking() {
    if (m_Handle)
        m_Handle->TurnTowerAttackEffect(m_Model.enemyIsAttacking.Get());
}

void MOBAQteTurretGameController::OnCountdown() {
    if (m_Handle)
        m_Handle->SetCountdown(m_Model.countDown.Get(), m_Model.maxCountdown());
}

void MOBAQteTurretGameController::MOnCilck() {
    m_Model.FlipInRange();
    if (m_Handle)
        m_Handle->TurnButtonState(m_Model.isPlayerInTowerRange.Get());
}

void MOBAQteTurretGameController::StartGame() {
    m_Model.StartGame();
}

void MOBAQteTurretGameController::MTick(float deltaTime) {
    if (!m_Model.isGameRunning || !m_Handle)
        return;
    const MOBAQteTurretGameModel::TickResult result = m_Model.MTick(deltaTime);
    if (result.sniperSkill) {
        m_Handle->PlaySniperSkill();
        m_Handle->StartRoutine(SniperHit(kSniperHitSeconds));
    }
    if (result.finished)
        MFinishGame();
}

void MOBAQteTurretGameController::MFinishGame() {
    m_Model.isGameRunning = false;
    MDisInit();
    if (!m_Handle)
        return;
    m_Handle->SetHideHandle();
    m_Handle->TurnTowerAttackEffect(false);
    MOBAController::Instance().ShowQTEEventResult(GetRoot(), m_Model.isGameWin, RuneTyoe(),
                                                  Callback<>(this, &MOBAQteTurretGameController::CloseView),
                                                  kResultDelay);
}

void MOBAQteTurretGameController::CloseView() {
    auto complete = std::move(onComplete);
    onComplete = {};
    MDisInit();
    const Ref<MOBAHandle_TurretGame> view = m_Handle;
    m_Handle.Reset();
    if (view) {
        view->DisInit();
        view->GetNode().Destroy();
    }
    if (complete)
        complete(m_Model.isGameWin);
}

} // namespace quorin
