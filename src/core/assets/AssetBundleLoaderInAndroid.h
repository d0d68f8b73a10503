#pragma once

#include "core/assets/AssetBundleLoader.h"
#include "engine/base/OrderedMap.h"

namespace quorin {

/// Reads the bundle files that ship with the game. They are small, so each is done by the next poll.
class AssetBundleLoaderInAndroid final : public AssetBundleLoader {
public:
    void Init(const Callback<>& initCall) override { initCall(); }
    void SetDownloadProgress(Callback<float> /*callback*/) override {}
    bool IsAnyLoading() const override { return !ABLoadOperations_.empty(); }
    bool IsLoading(const std::string& name) const override { return ABLoadOperations_.contains(name); }
    void Update() override;

private:
    void StartLoad(const std::string& name, Callback<> onFiald) override;

    /// The file of each pending bundle, in the order of request.
    OrderedMap<std::string, std::string> ABLoadOperations_;
};

} // namespace quorin
