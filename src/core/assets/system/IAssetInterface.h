#pragma once

#include "core/assets/AssetObject.h"
#include "engine/base/Callback.h"

#include <memory>
#include <string>
#include <vector>

namespace quorin {

/// The loader behind `Asset`. Names arrive in lower case. Main thread only.
class IAssetInterface {
public:
    virtual ~IAssetInterface() = default;

    virtual void Init() = 0;
    virtual bool IsAnyLoading() const = 0;
    virtual bool IsLoading(const std::string& name) const = 0;
    virtual bool HasAb(const std::string& name) const = 0;
    /// `onComplete` also runs when the load ends without a bundle; `HasAb` tells which it was.
    virtual void LoadABAsync(const std::string& name, bool isShowLoad, Callback<> onComplete,
                             Callback<> onFiald) = 0;
    /// From the named bundle, or else from any that is loaded.
    virtual AssetObject LoadAsset(const std::string& name, AssetKind kind,
                                  const std::string& assetName) const = 0;
    virtual void Unload(const std::string& name, bool unloadAllLoadedObjects) = 0;
    virtual void Update() = 0;
    /// The bundles that are waiting or running, not those that are done.
    virtual std::vector<std::string> GetLoadedABNames() const = 0;
    virtual void RegisterAB(const std::string& name, std::shared_ptr<const Bundle> bundle) = 0;
    virtual std::shared_ptr<const Bundle> GetAssetBundle(const std::string& name) const = 0;

    void LoadAB(const std::string& name, Callback<> onComplete, Callback<> onFiald) {
        LoadABAsync(name, false, std::move(onComplete), std::move(onFiald));
    }
};

} // namespace quorin
