#include "core/assets/AssetBundleUtility.h"

#include "core/device/Platform.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"

#include <filesystem>

namespace quorin::AssetBundleUtility {
namespace {

/// `pack` writes one set of bundles, under the Android build's folder name; every other platform reads
/// it too unless a set of its own is shipped beside it.
constexpr std::string_view kPackedFolder = "Android";

} // namespace

std::string GetPlatformName() {
    return Platform::IsiOS() ? "iOS" : EnumName(Platform::Runtime());
}

std::string GetBundleFolderName() {
    const std::string own = GetPlatformName();
    std::error_code error;
    return std::filesystem::is_directory(App::Get<Assets>().GetFolder() / own, error)
               ? own
               : std::string(kPackedFolder);
}

std::string GetAbPath(const std::string& fileName) {
    const std::string folder = App::Get<Assets>().GetFolder() / GetBundleFolderName();
    return fileName.empty() ? folder : folder + "/" + fileName;
}

} // namespace quorin::AssetBundleUtility
