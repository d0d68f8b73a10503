#include "core/assets/AssetBundleUtility.h"

#include "core/device/Platform.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"

namespace quorin::AssetBundleUtility {

std::string GetPlatformName() {
    return Platform::IsiOS() ? "iOS" : EnumName(Platform::Runtime());
}

std::string GetAbPath(const std::string& fileName) {
    const std::string folder = App::Get<Assets>().GetFolder() / GetPlatformName();
    return fileName.empty() ? folder : folder + "/" + fileName;
}

} // namespace quorin::AssetBundleUtility
