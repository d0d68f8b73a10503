#pragma once

#include "core/assets/AssetBundleNames.h"
#include "core/assets/IAssetBundleHelper.h"
#include "core/base/Singleton.h"
#include "engine/scene/Routine.h"

namespace quorin {

/// The game's way to its bundles: request one, then take assets from it.
///
///     bundles.LoadAsset<Template>(AssetBundleNames::prefabs, "HandTips")
///
/// A missing asset is null and one error line. A bundle whose file is missing still completes, and
/// holds nothing. All but `Update` need `Init` first.
class AssetBundleManager final : public Singleton<AssetBundleManager>, public IAssetBundleHelper {
public:
    void Init(const Callback<>& initCall = {}) override;
    void Update() override;

    bool IsAnyLoading() const override { return Loader().IsAnyLoading(); }
    bool IsLoading(const std::string& name) const override { return Loader().IsLoading(name); }
    bool HasAb(const std::string& name) const override { return Loader().HasAb(name); }

    /// No load fails, so `onFiald` never runs.
    void LoadAssetbundleAsync(const std::string& name, Callback<> onComplete = {},
                              Callback<> onFiald = {}) override;
    /// Requests the bundle and waits for it.
    Routine ILoadAssetbundleAsync(std::string name);
    /// Bundles stay for the life of the process, so there is never one to unload or to load again.
    void Unload(const std::string& /*name*/, bool /*unloadAll*/) override {}
    void ReLoadAssetbundleAsync() {}

    using IAssetBundleHelper::LoadAsset;

    template <BundleAsset T>
    const T* LoadAsset(AssetBundleNames bundle, const std::string& assetName) {
        return LoadAsset<T>(EnumName(bundle), assetName);
    }

    /// The same search as `LoadAsset`, without the error line.
    template <BundleAsset T>
    const T* LoadAssetRecursion(const std::string& name, const std::string& assetName) {
        return Search(name, kAssetKindOf<T>, assetName).template As<T>();
    }

    AssetObject LoadObject(const std::string& name, AssetKind kind, const std::string& assetName) override;
    std::unique_ptr<LoadAssetObjAsync> LoadObjectAsync(const std::string& name, AssetKind kind,
                                                       const std::string& assetName,
                                                       LoadFinishCallBack callback) override;

    Signal<IAssetBundleHelper&, const std::string&>& onLoadAssetbundleComplete() override {
        return Loader().onLoadAssetbundleComplete();
    }
    void SetDownloadProgress(Callback<float> callback) override {
        Loader().SetDownloadProgress(std::move(callback));
    }

private:
    IAssetBundleHelper& Loader() const;
    /// Looks in the bundle, then in those that stand behind it.
    AssetObject Search(const std::string& name, AssetKind kind, const std::string& assetName);

    std::unique_ptr<IAssetBundleHelper> Loader_;
};

} // namespace quorin
