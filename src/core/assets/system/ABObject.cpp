/*
 * Hangs a node under "[ABGroup]" for each bundle passed to Create and answers asset requests from
 * that bundle.
 */
#include "core/assets/system/ABObject.h"

#include "core/base/MonoSingleton.h"

namespace quorin {

ABObject& ABObject::Create(const std::string& name, std::shared_ptr<const Bundle> bundle) {
    ABObject& object = Node::Create(name, FindOrBuildSingletonNode("[ABGroup]")).Add<ABObject>();
    object.abName = name;
    object.bundle = std::move(bundle);
    return object;
}

void ABObject::Unload() {
    // Gives up this share only; the bundle lives on while another shared_ptr holds it.
    bundle.reset();
    GetNode().Destroy();
}

AssetObject ABObject::LoadAsset(AssetKind kind, const std::string& name) const {
    return AssetObject::Take(bundle.get(), kind, name);
}

} // namespace quorin
