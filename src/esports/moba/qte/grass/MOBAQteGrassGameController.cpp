/*
 * Connects the bush game's model, view and sounds. OpenView resets the model, builds the view and
 * registers the tick, which does nothing until StartGame. From there the game ends in one of two
 * ways, the time running out in MTickTime or a pick in MOnClickGrass, and both go through
 * FinishGame. That shows the result, whose callback, CloseView, reports the win or loss.
 */
#include "esports/moba/qte/grass/MOBAQteGrassGameController.h"

#include "config/moba/NewMOBAGameSettings.h"
#include "core/audio/MAudioManager.h"
#include "engine/base/Random.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/factory/MOBAFactory.h"
#include "esports/moba/qte/MOBAQteRegistry.h"
#include "esports/moba/qte/games/QteTick.h"
#include "esports/moba/qte/grass/GrassGameHPBar.h"
#include "esports/moba/qte/grass/MOBAHandle_GrassGame.h"
#include "esports/moba/qte/grass/MOBAHandle_GrassGame_Grass.h"
#include "save/GameDataManager.h"

#include <cmath>

namespace quorin {

REGISTER_MOBA_QTE(consciousness, MOBAQteGrassGameController)

namespace {

constexpr const char* kShakeSound = "SoundEffect_GrassShake";

} // namespace

void MOBAQteGrassGameController::OpenView(Ref<Node> viewParent, const MOBAQTEInitArgs& args,
                                          Callback<bool> complete) {
    onComplete = std::move(complete);
    // The reset makes the bushes that the view is bound to below, so it has to come before Init.
    m_Model.ResetModel(args.releaseDegree01, GameDataManager::MOBAGameSetting().QTEGrassParams);
    m_View = MOBAFactory::CreateFromTemplate<MOBAHandle_GrassGame>(kTemplate, viewParent);
    if (!m_View)
        return;
    m_View->Init(args, m_Model.grassList,
                 Callback<Ref<MOBAHandle_GrassGame_Grass>>(this, &MOBAQteGrassGameController::MOnClickGrass));
    m_View->TimeBar().SetAmount(m_Model.countDown, m_Model.countDownMax);
    // The fixed step is shorter than the wished-for period, so it is asked for by name.
    AddQteTick<MOBAQteGrassGameController>(kTickKey, *m_View);
}

void MOBAQteGrassGameController::StartGame() {
    m_Model.StartGame();
}

void MOBAQteGrassGameController::MTickTime(float deltaTime) {
    // Once the game has ended, a tick that still arrives leaves the bar as it stood.
    if (!m_Model.isGameRuning || !m_View)
        return;
    const MOBAQteGrassGameModel::TickResult result = m_Model.MTickTime(deltaTime, App::Get<Random>());
    m_View->TimeBar().SetAmount(m_Model.countDown, m_Model.countDownMax);
    if (result.shakeStarted)
        MAudioManager::Instance().PlaySoundLoop(kShakeSound);
    // On time-out this comes together with finished, and FinishGame then stops the loop a second
    // time. That second stop is needed for a pick, which ends the game without a tick result.
    if (result.shakeStopped)
        MAudioManager::Instance().StopSoundLoop(kShakeSound);
    if (result.finished)
        FinishGame();
}

void MOBAQteGrassGameController::MOnClickGrass(Ref<MOBAHandle_GrassGame_Grass> grassView) {
    if (!grassView || !m_View)
        return;
    const MOBAQteGrassGameModel::PickResult pick = m_Model.Pick(grassView->Index(), App::Get<Random>());
    // A refused pick changes nothing, so neither sound nor answer is played.
    if (!pick.accepted)
        return;
    MAudioManager::Instance().PlaySound(pick.answer == grassView->Index() ? "SoundEffect_FindEnemy"
                                                                          : "SoundEffect_NotFind");
    for (const Ref<MOBAHandle_GrassGame_Grass>& grass : m_View->CreatedGrass())
        if (grass)
            grass->PlayWhenPlayerClick(grass == grassView, grass->Index() == pick.answer);
    m_View->ShowOutcome(pick.isWin);
    // False for a pick made while the game was not running, so the result is not shown from here
    // in that case.
    if (pick.finished)
        FinishGame();
}

void MOBAQteGrassGameController::FinishGame() {
    m_Model.Finish();
    // The model's Finish leaves a shaking bush as it is. It is stilled here, after a pick has been
    // judged by it.
    m_Model.StopCurrentShake();
    MAudioManager::Instance().StopSoundLoop(kShakeSound);
    if (!m_View)
        return;
    m_View->SetHideHandle();
    MOBAController::Instance().ShowQTEEventResult(GetRoot(), m_Model.isWin, RuneTyoe(),
                                                  Callback<>(this, &MOBAQteGrassGameController::CloseView),
                                                  kResultDelay);
}

void MOBAQteGrassGameController::CloseView() {
    // Runs after the result, so isWin must stay untouched until then; the next reset clears it.
    CloseAndReport(kTickKey, m_Model.isWin);
}

} // namespace quorin
