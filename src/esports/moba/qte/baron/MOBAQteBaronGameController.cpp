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

Ref<Node> MOBAQteBaronGameController::GetRoot() const {
    return m_HandingBaron ? Ref<Node>(m_HandingBaron->GetNode()) : Ref<Node>();
}

void MOBAQteBaronGameController::OpenView(Ref<Node> viewParent, const MOBAQTEInitArgs& args,
                                          Callback<bool> complete) {
    onComplete = std::move(complete);
    m_HandingBaron = MOBAFactory::CreateFromTemplate<MOBAHanlde_BaronGame>(kTemplate, viewParent);
    m_Model.ResetModel(args.releaseDegree01, GameDataManager::MOBAGameSetting().QTEBaronParams);
    if (!m_HandingBaron)
        return;
    m_HandingBaron->Init(args, m_Model.disciplinaryKillPercent,
                         Callback<>(this, [] { MOBAQteBaronGameController::Instance().model().Click(); }));
    AddQteTick<MOBAQteBaronGameController>(kTickKey, *m_HandingBaron);
}

void MOBAQteBaronGameController::StartGame() {
    m_Model.StartGame();
}

void MOBAQteBaronGameController::MTick(float deltaTime) {
    if (!m_Model.isGameRunning || !m_HandingBaron)
        return;
    const MOBAQteBaronGameModel::TickResult result = m_Model.MTick(deltaTime);
    if (result.smiteCast) {
        m_HandingBaron->SetDisciplinaryStart();
        m_HandingBaron->SetDisciplinaryHit(m_Model.isWin);
    }
    m_HandingBaron->SetHPAmount(m_Model.hpPercent);
    if (result.finished)
        MFinish();
}

void MOBAQteBaronGameController::MFinish() {
    m_Model.isGameRunning = false;
    CoroutineManager::Instance().RemoveCoroutine(kTickKey);
    if (!m_HandingBaron)
        return;
    m_HandingBaron->SetHideHandle();
    if (!m_Model.isWin)
        m_HandingBaron->PlayEnemyBuff();
    MOBAController::Instance().ShowQTEEventResult(GetRoot(), m_Model.isWin, RuneTyoe(),
                                                  Callback<>(this, &MOBAQteBaronGameController::CloseView),
                                                  kResultDelay);
}

void MOBAQteBaronGameController::CloseView() {
    // Moved out first: the handler may open the next game at once.
    auto complete = std::move(onComplete);
    onComplete = {};
    const Ref<MOBAHanlde_BaronGame> view = m_HandingBaron;
    m_HandingBaron.Reset();
    if (view)
        view->GetNode().Destroy();
    if (complete)
        complete(m_Model.isWin);
}

} // namespace quorin
