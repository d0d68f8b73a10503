#include "platform/start/UpdateVersionHelper.h"

#include <charconv>

#include "core/device/ChannelID.h"
#include "core/io/JsonUtil.h"
#include "core/log/LLog.h"
#include "core/net/HttpClient.h"
#include "core/net/ServiceUrl.h"
#include "core/tools/Tools.h"
#include "engine/base/Saturate.h"
#include "engine/host/Device.h"
#include "engine/storage/Preferences.h"

namespace quorin {

void UpdateVersionHelper::StartGetVersionInfo() {
    const std::string url = GetVersionUpdateServiceURL();
    if (!url.empty() && !App::Get<UpdateVersionHelper>().readedVersionInfo)
        HttpClient::Get(url, HttpClient::kSmallReplyBytes, &OnReply);
}

std::string UpdateVersionHelper::GetVersionUpdateServiceURL() {
    const auto urlOf = [](std::string_view store) {
        return ServiceUrl("version", Format("/api/quorin_getversion_{}_new2.php", store));
    };
    switch (Tools::GetChannelID()) {
    case ChannelID::C_TapTap:
        return urlOf("tt");
    case ChannelID::C_YLH:
        return urlOf("ylh");
    case ChannelID::C_IOS:
        return urlOf("ios");
    default:
        return {};
    }
}

void UpdateVersionHelper::OnReply(const HttpRet& reply) {
    if (!reply.isOk()) {
        LogWarning("Version update request warning : www {0}", reply.msg);
        return;
    }
    const auto info = JsonUtil::FromJson<GetVersionInfo>(reply.text, "GetVersionInfo");
    if (!info)
        return;
    App::Get<UpdateVersionHelper>().readedVersionInfo = info;
    App::Get<Preferences>().SetInt("SplashAdNum", info->splash);
    LogInfo("==SplashAd概率:{}", info->splash);
}

void UpdateVersionHelper::OpenPopIfNewVersionIsReady() {
    auto& state = App::Get<UpdateVersionHelper>();
    const auto& info = state.readedVersionInfo;
    if (!state.hasWatchedUpdateVersionPop && info && info->update)
        state.hasWatchedUpdateVersionPop = GetMyVersionCode() < SaturatingCast<int>(info->version);
}

bool UpdateVersionHelper::HasWatchedUpdateVersionPop() {
    return App::Get<UpdateVersionHelper>().hasWatchedUpdateVersionPop;
}

void UpdateVersionHelper::MovetoDownloadPage() {
    if (const auto& info = App::Get<UpdateVersionHelper>().readedVersionInfo)
        App::Get<Device>().OpenUrl(info->url);
}

int UpdateVersionHelper::GetMyVersionCode() {
    const std::string text = Tools::GetAppVersionCode();
    const char* const end = text.data() + text.size();
    int code = 0;
    if (const auto [stop, error] = std::from_chars(text.data(), end, code);
        error == std::errc() && stop == end)
        return code;
    LLog::e("版本更新", "获得本地versioncode失败，read=" + text);
    return 0;
}

} // namespace quorin
