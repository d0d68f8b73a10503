#pragma once

#include "core/assets/AssetObject.h"
#include "engine/scene/Component.h"

namespace quorin {

/// Stands for one loaded bundle in the scene, under "[ABGroup]".
class ABObject final : public Component {
public:
    static ABObject& Create(const std::string& name, std::shared_ptr<const Bundle> bundle);

    /// What was taken from the bundle stays valid, since other bundles may hold it too.
    void Unload();
    AssetObject LoadAsset(AssetKind kind, const std::string& name) const;

    std::string abName;
    std::shared_ptr<const Bundle> bundle;
};

} // namespace quorin
