/*
 * Initialises the bundle manager, requests a load for each entry in the bundle folder, and calls
 * Update once after the last request.
 */
#include "support/Bundles.h"

#include "core/assets/AssetBundleManager.h"
#include "core/assets/AssetBundleUtility.h"

#include <filesystem>

namespace quorin {

void LoadAllBundles() {
    AssetBundleManager& bundles = AssetBundleManager::Instance();
    bundles.Init();
    for (const auto& file : std::filesystem::directory_iterator(AssetBundleUtility::GetAbPath("")))
        bundles.LoadAssetbundleAsync(file.path().filename());
    bundles.Update();
}

} // namespace quorin
