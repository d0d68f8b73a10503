#pragma once

#include "core/assets/IAssetBundleHelper.h"

#include <map>
#include <vector>

namespace quorin {

/// What loaders share, however they come by a bundle: keeping it, and taking assets from it.
class AssetBundleLoader : public IAssetBundleHelper {
public:
    Signal<IAssetBundleHelper&, const std::string&>& onLoadAssetbundleComplete() final {
        return m_OnComplete;
    }
    bool HasAb(const std::string& name) const final { return ABLoaded_.contains(name); }
    void LoadAssetbundleAsync(const std::string& name, Callback<> onComplete, Callback<> onFiald) final;
    AssetObject LoadObject(const std::string& name, AssetKind kind, const std::string& assetName) override;
    std::unique_ptr<LoadAssetObjAsync> LoadObjectAsync(const std::string& name, AssetKind kind,
                                                       const std::string& assetName,
                                                       LoadFinishCallBack callback) final;
    void Unload(const std::string& name, bool /*unloadAll*/) final { ABLoaded_.erase(name); }

protected:
    /// Begins to fetch a bundle that is neither loaded nor loading.
    virtual void StartLoad(const std::string& name, Callback<> onFiald) = 0;

    /// Keeps the bundle, which may be null, and runs the callbacks that wait for it.
    void Complete(const std::string& name, std::shared_ptr<const Bundle> bundle);
    /// Null when it is not loaded, which is noted in the log.
    const Bundle* ExpectBundle(const std::string& name, const std::string& assetName) const;

private:
    const Bundle* FindBundle(const std::string& name) const;

    std::map<std::string, std::shared_ptr<const Bundle>> ABLoaded_;
    std::map<std::string, std::vector<Callback<>>> loadCallbackDic;
    Signal<IAssetBundleHelper&, const std::string&> m_OnComplete;
};

} // namespace quorin
