#pragma once

#include "core/assets/AssetBundleLoader.h"
#include "core/assets/BundleDownload.h"
#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"

namespace quorin {

/// Fetches bundles with web requests, for a version that runs in a browser. It never gives up on one.
class AssetBundleLoaderInWebGL final : public Object, public AssetBundleLoader {
public:
    /// Reads the file names of the bundles from the resource "abmd5".
    void Init(const Callback<>& initCall) override;
    void SetDownloadProgress(Callback<float> callback) override { onDownloadProgress = std::move(callback); }
    bool IsAnyLoading() const override { return !AssetBundleWebRequests_.empty(); }
    bool IsLoading(const std::string& name) const override { return AssetBundleWebRequests_.contains(name); }
    AssetObject LoadObject(const std::string& name, AssetKind kind, const std::string& assetName) override;
    void Update() override;

private:
    struct ABRequest {
        std::unique_ptr<BundleDownload> webRequest;
        Callback<> onFiald;
    };

    void StartLoad(const std::string& name, Callback<> onFiald) override;
    void Poll(const std::string& name);
    /// The callbacks that wait for the bundle go on waiting.
    void ReLoad(const std::string& name);

    OrderedMap<std::string, ABRequest> AssetBundleWebRequests_;
    std::map<std::string, std::string> m_ABNameMap;
    Callback<float> onDownloadProgress;
};

} // namespace quorin
