#include "platform/sdk/SdkAsset.h"

#include "core/tools/Tools.h"
#include "engine/assets/Assets.h"

namespace quorin::SdkAsset {

std::optional<std::string> ReadText(const std::string& path) {
    return App::Get<Assets>().ReadResource(path);
}

std::string ChannelPath(std::string_view assetName) {
    return Format("MSDK/{0}/{1}/{2}", Tools::GetPlatformName(), Tools::ChannelName(), assetName);
}

void WarnBuilder(const std::string& message) {
    Tools::ShowNativeAlert("警告", message, "确定");
}

} // namespace quorin::SdkAsset
