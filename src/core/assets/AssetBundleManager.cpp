/*
 * Passes bundle and asset requests on to one loader, which Init creates and Loader() hands out.
 * Asset lookups take a longer path: LoadObject goes through Search, which asks the loader for the
 * named bundle first and then for the ones that FallbacksOf puts behind it. Loads that are still
 * pending complete inside Update, so it has to be called every frame.
 */
#include "core/assets/AssetBundleManager.h"

#include "core/assets/AssetBundleLoaderInAndroid.h"
#include "core/assets/AssetBundleUtility.h"
#include "core/log/LLog.h"

#include <vector>

namespace quorin {
namespace {

// The order is the priority, since Search stops at the first hit. Only the requested name is
// expanded, never a fallback: "prefabs" leads to global and ends there.
std::vector<AssetBundleNames> FallbacksOf(const std::string& name) {
    using enum AssetBundleNames;
    const auto bundle = ParseEnum<AssetBundleNames>(name);
    if (bundle == textures)
        return {trxture_esports, texture_viproom,       hallinternetbar, pcgameicon,
                pccomponent,     hallfacilityanimation, roleicon};
    if (bundle == prefabs)
        return {global};
    return {};
}

} // namespace

void AssetBundleManager::Init(const Callback<>& initCall) {
    if (const std::string folder = AssetBundleUtility::GetBundleFolderName();
        folder != AssetBundleUtility::GetPlatformName())
        LLog::i("AssetBundle", Format("No bundles of {} are shipped: the {} set is read",
                                      AssetBundleUtility::GetPlatformName(), folder));
    // Stored before its Init runs, so that an initCall invoked from there can already use the
    // manager.
    Loader_ = std::make_unique<AssetBundleLoaderInAndroid>();
    Loader_->Init(initCall);
}

void AssetBundleManager::Update() {
    if (Loader_)
        Loader_->Update();
}

void AssetBundleManager::LoadAssetbundleAsync(const std::string& name, Callback<> onComplete,
                                              Callback<> /*onFiald*/) {
    Loader().LoadAssetbundleAsync(name, std::move(onComplete), {});
}

Routine AssetBundleManager::ILoadAssetbundleAsync(std::string name) {
    LoadAssetbundleAsync(name);
    // The name is taken by value because the lambda refers to it across the suspension; a
    // reference parameter could dangle by then.
    co_await WaitUntil([&] { return HasAb(name); });
}

AssetObject AssetBundleManager::LoadObject(const std::string& name, AssetKind kind,
                                           const std::string& assetName) {
    const AssetObject asset = Search(name, kind, assetName);
    if (!asset)
        LLog::e("AssetBundle", Format("加载  {} in [{}] 失败", assetName, name));
    return asset;
}

std::unique_ptr<LoadAssetObjAsync> AssetBundleManager::LoadObjectAsync(const std::string& name,
                                                                       AssetKind kind,
                                                                       const std::string& assetName,
                                                                       LoadFinishCallBack callback) {
    return Loader().LoadObjectAsync(name, kind, assetName, std::move(callback));
}

IAssetBundleHelper& AssetBundleManager::Loader() const {
    if (!Loader_)
        throw std::logic_error("AssetBundleManager is used before its Init");
    return *Loader_;
}

AssetObject AssetBundleManager::Search(const std::string& name, AssetKind kind,
                                       const std::string& assetName) {
    if (const AssetObject asset = Loader().LoadObject(name, kind, assetName))
        return asset;
    // By the contract of LoadObject, asking a bundle that is not loaded starts its load. A miss in
    // "textures" can therefore set off up to seven more loads.
    for (const AssetBundleNames fallback : FallbacksOf(name))
        if (const AssetObject asset = Loader().LoadObject(EnumName(fallback), kind, assetName))
            return asset;
    return {};
}

} // namespace quorin
