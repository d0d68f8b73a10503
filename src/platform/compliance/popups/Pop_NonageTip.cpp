#include "platform/compliance/popups/Pop_NonageTip.h"

#include "core/tools/Tools.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scene.h"
#include "platform/compliance/Authentication_Flow.h"

namespace quorin {

REGISTER_COMPONENT(Pop_NonageTip)
REGISTER_ACTION(Pop_NonageTip, Btn_Know)

Ref<Pop_NonageTip> Pop_NonageTip::Open() {
    if (const Ref<Pop_NonageTip> shown = Scene::Instance().Find<Pop_NonageTip>())
        return shown;
    return Authentication_Flow::OpenChild("Pop_NonageTip").Get<Pop_NonageTip>();
}

bool Pop_NonageTip::IsOpen() {
    return static_cast<bool>(Scene::Instance().Find<Pop_NonageTip>());
}

void Pop_NonageTip::Btn_Know() {
    // The notice stays: should the system be slow to end the game, it still bars the way.
    Tools::ExitGame();
}

} // namespace quorin
