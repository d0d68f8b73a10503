#include "core/pool/SceneObjectPoolHelper.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"

namespace quorin {

Ref<Node> SceneObjectPoolHelper::getInstance(const std::string& resName) {
    // Made inactive, so that it starts only once the pool hands it out.
    return App::Get<Assets>().GetTemplate(resName).Instantiate(m_Parent, Activity::Inactive);
}

void SceneObjectPoolHelper::destroy(const Ref<Node>& instance) {
    if (instance)
        instance->Destroy();
}

void SceneObjectPoolHelper::resetBeforeSpawn(const Ref<Node>& instance) {
    if (instance)
        instance->SetActive(true);
}

void SceneObjectPoolHelper::disableBeforeUnspawn(const Ref<Node>& instance) {
    if (instance)
        instance->SetActive(false);
}

} // namespace quorin
