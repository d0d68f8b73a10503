/*
 * Creates the two kinds of floating amount from templates named after their classes, one under the
 * window parent and one under a node of the main game view. The reference that Create returns is
 * good only until Destroy, so it is to be filled at once and not kept.
 */
#include "ui/widgets/messages/AwardFloatText.h"

#include "core/base/GameRootManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "ui/root/ScreenNames.h"
#include "ui/root/UIManager.h"

namespace quorin {

REGISTER_COMPONENT(AwardFloatText_UI)
REGISTER_ACTION(AwardFloatText_UI, Destroy)
REGISTER_COMPONENT(AwardFloatText_Scene)
REGISTER_ACTION(AwardFloatText_Scene, Destroy)

AwardFloatText_UI& AwardFloatText_UI::Create() {
    Node& parent = UIManager::Instance().GetWindowParent();
    // The template has to carry the component, since the result of Get is dereferenced at once.
    return *App::Get<Assets>().GetTemplate("AwardFloatText_UI").Instantiate(parent).Get<AwardFloatText_UI>();
}

AwardFloatText_Scene& AwardFloatText_Scene::Create() {
    const Ref<Node> parent =
        GameRootManager::Instance().GetChild(GameViewName::GameView_Main, "[AwardFloatText_Scene]");
    return *App::Get<Assets>()
                .GetTemplate("AwardFloatText_Scene")
                .Instantiate(parent)
                .Get<AwardFloatText_Scene>();
}

} // namespace quorin
