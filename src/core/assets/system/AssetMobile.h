/*
 * Declares the loader that keeps two sets of state: requests on their way and bundles that are
 * loaded. A name moves from the first to the second when its request ends with a bundle, and from
 * the first to neither when it ends without one.
 */
#pragma once

#include "core/assets/system/IAssetInterface.h"
#include "engine/base/OrderedMap.h"

#include <deque>

namespace quorin {

class ABObject;
class AssetRequestBase;

/// Runs a limited number of bundle requests at once, and the rest in the order of their arrival.
class AssetMobile final : public Object, public IAssetInterface {
public:
    void Init() override;
    bool IsAnyLoading() const override { return !AssetRequests_.empty(); }
    bool IsLoading(const std::string& name) const override { return AssetRequests_.contains(name); }
    // Tests only for the entry. One with a null object counts too, though GetAssetBundle returns
    // null for it.
    bool HasAb(const std::string& name) const override { return ABLoaded_.contains(name); }
    void LoadABAsync(const std::string& name, bool isShowLoad, Callback<> onComplete,
                     Callback<> onFiald) override;
    AssetObject LoadAsset(const std::string& name, AssetKind kind,
                          const std::string& assetName) const override;
    void Unload(const std::string& name, bool unloadAllLoadedObjects) override;
    void Update() override {}
    std::vector<std::string> GetLoadedABNames() const override;
    void RegisterAB(const std::string& name, std::shared_ptr<const Bundle> bundle) override;
    std::shared_ptr<const Bundle> GetAssetBundle(const std::string& name) const override;

private:
    static constexpr std::size_t kMaxDownloads = 3;
    // Replaces kMaxDownloads when the request type is Builtin.
    static constexpr std::size_t kMaxFileReads = 200;

    void StartWaitingRequest();
    // Bound to the OnDone of each request that LoadABAsync creates.
    void AssetRequestDone(AssetRequestBase& request);
    AssetObject SearchAllBundles(AssetKind kind, const std::string& assetName) const;

    /// Waiting or running.
    OrderedMap<std::string, Ref<AssetRequestBase>> AssetRequests_;
    // Filled by RegisterAB; an entry stays until Unload or a new registration under its name.
    OrderedMap<std::string, Ref<ABObject>> ABLoaded_;
    /// Running.
    std::vector<Ref<AssetRequestBase>> abReqQueue;
    /// Waiting, oldest first.
    std::deque<Ref<AssetRequestBase>> assetReqList;
    // The limit on the size of abReqQueue: 3, unless Init raises it to 200.
    std::size_t maxReqCount = kMaxDownloads;
};

} // namespace quorin
