#include "core/assets/AssetBundleLoaderInAndroid.h"

#include "core/assets/AssetBundleUtility.h"
#include "engine/assets/Bundle.h"

namespace quorin {

void AssetBundleLoaderInAndroid::StartLoad(const std::string& name, Callback<> /*onFiald*/) {
    ABLoadOperations_[name] = AssetBundleUtility::GetAbPath(name);
}

void AssetBundleLoaderInAndroid::Update() {
    // A copy, so that what the callbacks request waits for the next poll.
    const auto finished = ABLoadOperations_;
    for (const auto& [name, file] : finished) {
        ABLoadOperations_.erase(name);
        Complete(name, Bundle::Load(file));
        onLoadAssetbundleComplete()(*this, name);
    }
}

} // namespace quorin
