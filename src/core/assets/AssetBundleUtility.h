#pragma once

#include <string>

namespace quorin::AssetBundleUtility {

/// The name of the folder that holds this platform's bundles.
std::string GetPlatformName();

/// The file of a shipped bundle; that folder itself for an empty name.
std::string GetAbPath(const std::string& fileName);

} // namespace quorin::AssetBundleUtility
