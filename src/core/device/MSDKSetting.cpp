/*
 * Determines the channel name and shares the result through `App`. A value in the settings beats
 * the shipped file, and "GooglePlay" stands in when both leave the name empty.
 */
#include "core/device/MSDKSetting.h"

#include "core/io/JsonUtil.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/data/Settings.h"

namespace quorin {
namespace {

MSDKSetting ReadShippedChannel() {
    constexpr const char* kResource = "MSDK/MSDKSetting";
    // A missing file and one that does not parse both end at the warning and the defaults.
    if (const auto text = App::Get<Assets>().ReadResource(kResource))
        if (auto setting = JsonUtil::FromJson<MSDKSetting>(*text, kResource))
            return *setting;
    LogWarning("----------Resources/MSDK/MSDKSetting.json 配置文件错误!----------");
    return {};
}

} // namespace

const MSDKSetting& MSDKSetting::Create(bool reload) {
    // Without `reload`, the files are read only while no setting has been provided.
    if (const auto* loaded = App::Find<MSDKSetting>(); loaded && !reload)
        return *loaded;
    MSDKSetting setting = ReadShippedChannel();
    setting.channelName = App::Get<Settings>().Get("channel", setting.channelName);
    if (setting.channelName.empty())
        setting.channelName = "GooglePlay";
    return App::Provide<MSDKSetting>(std::make_shared<MSDKSetting>(std::move(setting)));
}

} // namespace quorin
