/*
 * Keeps loaded bundles by name and queues the callbacks of those who wait for one. A request
 * either completes at once or joins the queue and, if needed, starts a fetch through StartLoad;
 * the derived loader later calls Complete, which stores the bundle and empties the queue. Assets
 * are taken only from bundles already stored.
 */
#include "core/assets/AssetBundleLoader.h"

#include "engine/base/Log.h"

namespace quorin {
namespace {

constexpr const char* kEmptyAssetName = "AB 资源名为空";

} // namespace

void AssetBundleLoader::LoadAssetbundleAsync(const std::string& name, Callback<> onComplete,
                                             Callback<> onFiald) {
    if (HasAb(name)) {
        onComplete();
        return;
    }
    // Queued before StartLoad, so that the callback is in place whenever Complete runs.
    if (onComplete)
        loadCallbackDic[name].push_back(std::move(onComplete));
    if (!IsLoading(name))
        StartLoad(name, std::move(onFiald));
}

AssetObject AssetBundleLoader::LoadObject(const std::string& name, AssetKind kind,
                                          const std::string& assetName) {
    if (assetName.empty()) {
        LogError(kEmptyAssetName);
        return {};
    }
    LoadAssetbundleAsync(name, {}, {});
    // Nothing waits for the load requested above: unless the bundle is stored by now, Take
    // receives null.
    return AssetObject::Take(FindBundle(name), kind, assetName);
}

std::unique_ptr<LoadAssetObjAsync> AssetBundleLoader::LoadObjectAsync(const std::string& name, AssetKind kind,
                                                                      const std::string& assetName,
                                                                      LoadFinishCallBack callback) {
    if (assetName.empty())
        LogError(kEmptyAssetName);
    LoadAssetbundleAsync(name, {}, {});
    const Bundle* bundle = ExpectBundle(name, assetName);
    if (!bundle)
        return nullptr;
    return std::make_unique<LoadAssetObjAsyncApp>(AssetObject::Take(bundle, kind, assetName),
                                                  std::move(callback));
}

void AssetBundleLoader::Complete(const std::string& name, std::shared_ptr<const Bundle> bundle) {
    // Stored before the callbacks run, so that they can take assets from it. A null bundle is kept
    // too: HasAb is then true and the name is not fetched again until Unload.
    ABLoaded_[name] = std::move(bundle);
    // One screen that fails to open must not leave the others waiting for ever.
    if (const auto waiting = loadCallbackDic.extract(name))
        for (const Callback<>& callback : waiting.mapped())
            Guarded("a bundle's callback", callback);
}

const Bundle* AssetBundleLoader::ExpectBundle(const std::string& name, const std::string& assetName) const {
    const Bundle* bundle = FindBundle(name);
    if (!bundle)
        LogInfo("=== _ABLoaded Not have sAbName{},{}", name, assetName);
    return bundle;
}

const Bundle* AssetBundleLoader::FindBundle(const std::string& name) const {
    // Null stands both for an unknown name and for a bundle stored as null.
    const auto found = ABLoaded_.find(name);
    return found == ABLoaded_.end() ? nullptr : found->second.get();
}

} // namespace quorin
