/*
 * Loads a screen's template by name and copies it inactive under the layer, so that the managers
 * can call Init before the popup is first activated.
 */
#include "ui/root/ScreenCache.h"

#include "core/assets/AssetBundleManager.h"
#include "engine/scene/Template.h"

namespace quorin {

Ref<Node> InstantiateScreen(const std::string& name, const std::string& bundle, Node& layer) {
    const std::string source = bundle.empty() ? EnumName(AssetBundleNames::prefabs) : bundle;
    const Template* found = AssetBundleManager::Instance().LoadAsset<Template>(source, name);
    return found ? &found->Instantiate(layer, Activity::Inactive) : nullptr;
}

} // namespace quorin
