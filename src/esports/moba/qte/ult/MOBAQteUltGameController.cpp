/*
 * Runs the arrow dodge, linking a model that times the arrow and the stasis to a view that shows
 * them. Opening draws an angle, resets the model, fills the view and then subscribes to the two
 * arrow amounts. The tick passes on the warning and the judgement, and at the end hides the arrow
 * and shows the result before `CloseView` reports it.
 */
#include "esports/moba/qte/ult/MOBAQteUltGameController.h"

#include "config/moba/NewMOBAGameSettings.h"
#include "engine/base/Random.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/factory/MOBAFactory.h"
#include "esports/moba/qte/MOBAQteRegistry.h"
#include "esports/moba/qte/games/QteTick.h"
#include "esports/moba/qte/ult/MOBAHandle_UltGame.h"
#include "save/GameDataManager.h"

namespace quorin {

REGISTER_MOBA_QTE(operation, MOBAQteUltGameController)

void MOBAQteUltGameController::OpenView(Ref<Node> viewParent, const MOBAQTEInitArgs& args,
                                        Callback<bool> complete) {
    onComplete = std::move(complete);
    m_View = MOBAFactory::CreateFromTemplate<MOBAHandle_UltGame>(kTemplate, viewParent);
    // The angle goes to the view alone; the model's timing does not depend on it.
    const int angle = App::Get<Random>().Range(0, kAngles);
    m_Model.ResetModel(args.releaseDegree01, GameDataManager::MOBAGameSetting().QTEUltParams);
    if (!m_View)
        return;
    m_View->Init(args, angle, Callback<>(this, &MOBAQteUltGameController::MOnClick));
    MInit();
}

void MOBAQteUltGameController::MInit() {
    AddQteTick<MOBAQteUltGameController>(kTickKey, *m_View);
    m_Model.arrowAmount.onValueChanged.Add(this, &MOBAQteUltGameController::OnArrowAmount);
    OnArrowAmount();
    // Not run at once like `OnArrowAmount`: an amount of 0 would place the arrow at the hero
    // instead of at its start.
    m_Model.arrowThroughAmount.onValueChanged.Add(this, &MOBAQteUltGameController::OnThroughAmount);
}

void MOBAQteUltGameController::MDisInit() {
    CoroutineManager::Instance().RemoveCoroutine(kTickKey);
}

void MOBAQteUltGameController::OnArrowAmount() {
    if (m_View)
        m_View->SetArrowPos(m_Model.arrowAmount.Get());
}

void MOBAQteUltGameController::OnThroughAmount() {
    if (m_View)
        m_View->SetArrowThoughtPos(m_Model.arrowThroughAmount.Get(), m_Model.throughAmountMul);
}

void MOBAQteUltGameController::MOnClick() {
    // The model is asked first, so a second press starts no new gold. The view gets the model's
    // own stasis length, which keeps the look and the rule together.
    if (m_Model.MOnClick() && m_View)
        m_View->SetHeroGold(m_Model.goldTimeCountdown);
}

void MOBAQteUltGameController::StartGame() {
    m_Model.StartGame();
}

void MOBAQteUltGameController::MTick(float deltaTime) {
    if (!m_Model.isGameRunning || !m_View)
        return;
    const MOBAQteUltGameModel::TickResult result = m_Model.MTick(deltaTime);
    m_View->PlayTip(result.tipOn);
    if (result.judged) {
        // An arrow that hits vanishes at once; a dodged one stays visible and flies on until the
        // finish.
        if (result.isHit)
            m_View->ToggleArrowVisible(false);
        m_View->SetHeroHitUpdate(result.isHit);
    }
    if (!result.finished)
        return;
    m_View->ToggleArrowVisible(false);
    // The delay is 2 seconds after a hit, so that the freezing is seen, and 0 after a dodge.
    MFinishGame(result.resultDelay);
}

void MOBAQteUltGameController::MFinishGame(float delay) {
    MDisInit();
    // Copied, so that a reset of the model before `CloseView` cannot change what is reported.
    m_Result = m_Model.isGameWin;
    if (!m_View)
        return;
    m_View->SetHideHandle();
    MOBAController::Instance().ShowQTEEventResult(
        GetRoot(), m_Result, RuneTyoe(), Callback<>(this, &MOBAQteUltGameController::CloseView), delay);
}

void MOBAQteUltGameController::CloseView() {
    CloseAndReport(kTickKey, m_Result);
}

} // namespace quorin
