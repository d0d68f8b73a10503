#pragma once

#include "core/assets/AssetObject.h"
#include "core/base/MonoSingleton.h"
#include "engine/base/Callback.h"

namespace quorin {

class Image;

/// The SDK layer's own bundle system, with a request queue and downloads. The game's features use
/// `AssetBundleManager`, and nothing starts this one: until `Init` has run, every query answers false or
/// nothing and every request is ignored. Letter case does not matter in bundle names.
class Asset final : public MonoSingleton<Asset> {
public:
    static Routine Init();

    /// Hooks for a loading indicator. They are given the request's `isShowLoad`.
    static Callback<bool>& OnShowResLoad();
    static Callback<bool>& OnHideResLoad();

    static bool IsAnyLoading();
    static bool IsLoading(std::string_view name);
    static bool HasAb(std::string_view name);
    static std::shared_ptr<const Bundle> GetAssetBundle(std::string_view name);
    /// The bundles that are waiting or running, not those that are done.
    static std::vector<std::string> GetLoadedABNames();

    /// `callback` also runs when a load ends without a bundle; `onFiald` never does.
    static void LoadABAsync(std::string_view name, Callback<> callback, Callback<> onFiald = {},
                            bool isShowLoad = false);
    static void LoadABAsync(const std::vector<std::string>& names, Callback<> callback,
                            Callback<> onFiald = {}, bool isShowLoad = false);
    /// Requests the bundles and waits for them all.
    static Routine LoadAb(std::vector<std::string> names);
    static Routine LoadAb(std::string name) { return LoadAb(std::vector{std::move(name)}); }

    template <BundleAsset T>
    static const T* LoadAsset(std::string_view name, const std::string& assetName) {
        return LoadObject(name, kAssetKindOf<T>, assetName).template As<T>();
    }

    /// Loads the bundle first if need be. A missing sprite arrives as a transparent one.
    template <BundleAsset T>
    static void LoadAssetAsync(std::string_view name, const std::string& assetName,
                               Callback<const T*> callback, bool isShowLoad = false) {
        const auto deliver = [callback](AssetObject asset) { callback(asset.As<T>()); };
        LoadObjectAsync(name, kAssetKindOf<T>, assetName, Callback<AssetObject>::Unowned(deliver),
                        isShowLoad);
    }
    static void LoadAssetAsync(std::string_view name, const std::string& assetName, Image& image);

    static void Unload(std::string_view name, bool unloadAllLoadedObjects);
    /// Adopts a bundle that was loaded elsewhere.
    static void RegisterAB(std::string_view name, std::shared_ptr<const Bundle> bundle);
    /// Forgets a download, also before `Init`. Here the letter case of the name does matter.
    static void DeleteCacheAB(const std::string& name, bool unloadAb);

private:
    static AssetObject LoadObject(std::string_view name, AssetKind kind, const std::string& assetName);
    static void LoadObjectAsync(std::string_view name, AssetKind kind, const std::string& assetName,
                                const Callback<AssetObject>& callback, bool isShowLoad);

    void OnUpdate() override;
};

} // namespace quorin
