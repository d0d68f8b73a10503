#pragma once

#include "core/assets/LoadAssetObjAsync.h"
#include "engine/base/Signal.h"

#include <memory>
#include <string>

namespace quorin {

/// Loads bundles by their exact name and takes assets from them. Main thread only.
class IAssetBundleHelper {
public:
    virtual ~IAssetBundleHelper() = default;

    /// Tells of the loader and the bundle, after the callbacks that waited for it.
    virtual Signal<IAssetBundleHelper&, const std::string&>& onLoadAssetbundleComplete() = 0;
    virtual void SetDownloadProgress(Callback<float> callback) = 0;
    virtual void Init(const Callback<>& initCall) = 0;

    virtual bool IsAnyLoading() const = 0;
    virtual bool IsLoading(const std::string& name) const = 0;
    virtual bool HasAb(const std::string& name) const = 0;

    /// `onComplete` runs inside this call when the bundle is loaded already, else inside `Update`.
    virtual void LoadAssetbundleAsync(const std::string& name, Callback<> onComplete, Callback<> onFiald) = 0;
    /// Never waits: a bundle that is not loaded gives none, and starts loading.
    virtual AssetObject LoadObject(const std::string& name, AssetKind kind, const std::string& assetName) = 0;
    /// Null when the bundle is not loaded.
    virtual std::unique_ptr<LoadAssetObjAsync> LoadObjectAsync(const std::string& name, AssetKind kind,
                                                               const std::string& assetName,
                                                               LoadFinishCallBack callback) = 0;
    virtual void Unload(const std::string& name, bool unloadAll) = 0;
    /// Once a frame.
    virtual void Update() = 0;

    template <BundleAsset T>
    const T* LoadAsset(const std::string& name, const std::string& assetName) {
        return LoadObject(name, kAssetKindOf<T>, assetName).template As<T>();
    }

    template <BundleAsset T>
    std::unique_ptr<LoadAssetObjAsync> LoadAssetAsync(const std::string& name, const std::string& assetName,
                                                      LoadFinishCallBack callback = {}) {
        return LoadObjectAsync(name, kAssetKindOf<T>, assetName, std::move(callback));
    }
};

} // namespace quorin
