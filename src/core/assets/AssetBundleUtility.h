#pragma once

#include <string>

namespace quorin::AssetBundleUtility {

/// The name of the folder that holds this platform's bundles.
std::string GetPlatformName();

/// The folder that the shipped bundles are read from: this platform's own, or the packed set that
/// every platform shares when it has none.
std::string GetBundleFolderName();

/// The file of a shipped bundle; that folder itself for an empty name.
std::string GetAbPath(const std::string& fileName);

} // namespace quorin::AssetBundleUtility
