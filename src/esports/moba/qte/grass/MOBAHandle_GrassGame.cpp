/*
 * Builds the bush game's scene from the model's bushes and clears it again. Init places one bush
 * view per model bush on the anchors and passes each the same click callback; the views then
 * follow their model bushes by themselves. The list of created views is what the controller walks
 * to show the answer after a pick.
 */
#include "esports/moba/qte/grass/MOBAHandle_GrassGame.h"

#include "core/audio/MAudioManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "esports/moba/qte/IMOBAQteController.h"
#include "esports/moba/qte/MOBAQTEHandle_TemplateBackground.h"
#include "esports/moba/qte/games/QteViewTools.h"
#include "esports/moba/qte/grass/MOBAHandle_GrassGame_Grass.h"

namespace quorin {

REGISTER_COMPONENT(MOBAHandle_GrassGame)

void MOBAHandle_GrassGame::Init(const MOBAQTEInitArgs& args,
                                const std::vector<std::shared_ptr<MOBAQteGrassGameModel::Grass>>& grassList,
                                Callback<Ref<MOBAHandle_GrassGame_Grass>> onClick) {
    // Bushes of an earlier Init go first, so a second call does not stack a new set on the old.
    DisInit();
    m_Background->InitBackground(args);
    PlayLook(m_Scout, "Idle");
    const Template& bush = App::Get<Assets>().GetTemplate("MOBAHandle_GrassGame_Grass");
    // The anchors are the first children, back to front; the bushes go after them, in the same order.
    std::vector<Vec2> anchors;
    // Positions are copied before the first bush is made, because the bushes become children of
    // this same parent and would be counted as anchors.
    for (int i = 0; i < m_GrassParent->ChildCount(); ++i)
        anchors.push_back(m_GrassParent->GetChild(i).GetWorld().origin);
    // The shorter list sets the limit: a bush without an anchor gets no view.
    for (std::size_t i = 0; i < grassList.size() && i < anchors.size(); ++i) {
        const Vec2 anchor = anchors[i];
        Node& node = bush.Instantiate(m_GrassParent);
        const Ref<MOBAHandle_GrassGame_Grass> view = node.Get<MOBAHandle_GrassGame_Grass>();
        view->Init(grassList[i], anchor, onClick);
        m_CreatedGrass.push_back(view);
    }
}

void MOBAHandle_GrassGame::DisInit() {
    for (const Ref<MOBAHandle_GrassGame_Grass>& grass : m_CreatedGrass)
        if (grass)
            grass->GetNode().Destroy();
    // The references are dropped too, so CreatedGrass does not offer destroyed views.
    m_CreatedGrass.clear();
}

void MOBAHandle_GrassGame::OnDestroy() {
    // A window that closes while a bush shakes takes the rustle with it.
    MAudioManager::Instance().StopSoundLoop("SoundEffect_GrassShake");
    GameBase::OnDestroy();
}

void MOBAHandle_GrassGame::SetHideHandle() {
    HidePlayerHandles(m_PlayerHandle);
}

void MOBAHandle_GrassGame::ShowOutcome(bool isWin) {
    PlayLook(m_Scout, isWin ? "Cheer" : "Sulk");
}

} // namespace quorin
