/*
 * Fills a duel view with two persons and plays its outcome. The controller owns both the model and
 * the view: OpenView creates the view from a template and copies the model into it, so the model
 * has to be filled beforehand. PlayAnim then starts a routine on the view that plays the
 * animation, waits a fixed time, plays the closing sound and calls back.
 */
#include "esports/moba/widgets/MOBAPKAnim.h"

#include "core/audio/MAudioManager.h"
#include "core/language/ToLanguage.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "esports/moba/factory/MOBAFactory.h"

namespace quorin {

REGISTER_COMPONENT(MOBAPKAnimPerson)
REGISTER_COMPONENT(MOBAPKAnimView)

void MOBAPKAnimPerson::SetData(const MOBALadderPersonModel& model, MOBARuneEnum type) {
    // Without an icon the portrait keeps the sprite it has.
    if (!model.headIcon.IsEmpty())
        headIcon->SetSprite(model.headIcon);
    name->SetText(model.name);
    battlePoint->SetText(std::to_string(model.battlePoint));
    // The label is looked up by the enumerator's name, and the value goes on a second line.
    attirbute->SetText(ToLanguage(EnumName(type)) + "\n" + std::to_string(model.GetAttributeByType(type)));
}

void MOBAPKAnimView::InitModel(MOBARuneEnum type, const MOBALadderPersonModel& player,
                               const MOBALadderPersonModel& enemy) {
    m_Player->SetData(player, type);
    m_Enemy->SetData(enemy, type);
}

void MOBAPKAnimView::PlayAnim(MOBAGameTacticsResult result, Callback<> callback) {
    if (result != MOBAGameTacticsResult::PlayerWin && result != MOBAGameTacticsResult::Draw &&
        result != MOBAGameTacticsResult::EnemyWin)
        return;
    // On the view, so that a duel closed early calls nobody back.
    StartRoutine(Play(result, std::move(callback)));
}

Routine MOBAPKAnimView::Play(MOBAGameTacticsResult result, Callback<> callback) {
    const bool draw = result == MOBAGameTacticsResult::Draw;
    // States are named from the player's side, so an enemy win falls through to PlayerLose.
    const char* state = result == MOBAGameTacticsResult::PlayerWin ? "MOBA_PKAnimation_PlayerWin"
                        : draw                                     ? "MOBA_PKAnimation_Draw"
                                                                   : "MOBA_PKAnimation_PlayerLose";
    m_Animator->Play(state, 0, 0);
    MAudioManager::Instance().PlaySound(draw ? "SoundEffect_EsportsPK_Draw" : "SoundEffect_EsportsPK_Undraw");
    // The wait is 4.5 seconds for a draw and 6 otherwise, whatever the clip's length, so a longer
    // clip needs its constant raised too.
    co_await WaitSeconds(draw ? kDrawSeconds : kDecidedSeconds);
    MAudioManager::Instance().PlaySound(result == MOBAGameTacticsResult::PlayerWin
                                            ? "SoundEffect_MiniGames_Victory"
                                        : draw ? "SoundEffect_GameDraw"
                                               : "SoundEffect_GameFail");
    callback();
}

void MOBAPKAnimController::OpenView(const Ref<Node>& parent) {
    // Closing first keeps the controller to one view at a time.
    CloseView();
    m_View = MOBAFactory::CreateFromTemplate<MOBAPKAnimView>("MOBAPKAnimView", parent);
    // With either person missing the view still opens, showing what the template holds.
    if (m_View && m_Model.player && m_Model.enemy)
        m_View->InitModel(m_Model.currentType, *m_Model.player, *m_Model.enemy);
}

void MOBAPKAnimController::CloseView() {
    if (m_View)
        m_View->GetNode().Destroy();
    // Emptied so that a second close finds nothing to destroy.
    m_View = {};
}

} // namespace quorin
