/*
 * Connects the smite game's model, its view and the match controller. `OpenView` resets the model,
 * builds the view and adds the tick; each tick then advances the model and copies its result to
 * the view. When the model reports the end, `MFinish` hands the result to the match controller,
 * whose callback `CloseView` destroys the view and reports to the opener.
 */
#include "esports/moba/qte/baron/MOBAQteBaronGameController.h"

#include "config/moba/NewMOBAGameSettings.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/factory/MOBAFactory.h"
#include "esports/moba/qte/MOBAQteRegistry.h"
#include "esports/moba/qte/baron/MOBAHanlde_BaronGame.h"
#include "esports/moba/qte/games/QteTick.h"
#include "save/GameDataManager.h"

namespace quorin {

REGISTER_MOBA_QTE(coordination, MOBAQteBaronGameController)

void MOBAQteBaronGameController::OpenView(Ref<Node> viewParent, const MOBAQTEInitArgs& args,
                                          Callback<bool> complete) {
    onComplete = std::move(complete);
    m_View = MOBAFactory::CreateFromTemplate<MOBAHanlde_BaronGame>(kTemplate, viewParent);
    // Has to precede `Init`, which shows the model's kill percent.
    m_Model.ResetModel(args.releaseDegree01, GameDataManager::MOBAGameSetting().QTEBaronParams);
    if (!m_View)
        return;
    m_View->Init(args, m_Model.disciplinaryKillPercent,
                 Callback<>(this, [] { MOBAQteBaronGameController::Instance().model().Click(); }));
    // The tick is added before the game starts; `MTick` returns early while the model isn't
    // running.
    AddQteTick<MOBAQteBaronGameController>(kTickKey, *m_View);
}

void MOBAQteBaronGameController::StartGame() {
    m_Model.StartGame();
}

void MOBAQteBaronGameController::MTick(float deltaTime) {
    if (!m_Model.isGameRunning || !m_View)
        return;
    const MOBAQteBaronGameModel::TickResult result = m_Model.MTick(deltaTime);
    // The smite's effects play before the health is passed on, so on a killing smite the strike is
    // set off ahead of the beast's fall.
    if (result.smiteCast) {
        m_View->SetDisciplinaryStart();
        m_View->SetDisciplinaryHit(m_Model.isWin);
    }
    m_View->SetHPAmount(m_Model.hpPercent);
    if (result.finished)
        MFinish();
}

void MOBAQteBaronGameController::MFinish() {
    // Both the flag and the tick are cleared, so the finish can't be run again by a later tick
    // while the view stays up under the banner.
    m_Model.isGameRunning = false;
    CoroutineManager::Instance().RemoveCoroutine(kTickKey);
    if (!m_View)
        return;
    m_View->SetHideHandle();
    if (!m_Model.isWin)
        m_View->PlayEnemyBuff();
    MOBAController::Instance().ShowQTEEventResult(GetRoot(), m_Model.isWin, RuneTyoe(),
                                                  Callback<>(this, &MOBAQteBaronGameController::CloseView),
                                                  kResultDelay);
}

void MOBAQteBaronGameController::OnResultBannerShown() {
    if (m_View)
        m_View->HideOutcome();
}

void MOBAQteBaronGameController::CloseView() {
    // The outcome is passed by value, so a handler that opens this game again may reset the model.
    CloseAndReport(kTickKey, m_Model.isWin);
}

} // namespace quorin
