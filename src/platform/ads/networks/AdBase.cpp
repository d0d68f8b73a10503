/*
 * Finds a network's settings asset and announces each full-screen ad before passing it to the
 * bridge.
 */
#include "platform/ads/networks/AdBase.h"

#include "core/events/EventCenter.h"
#include "core/tools/Tools.h"

#include <algorithm>

namespace quorin {

// Returns the path of the first asset that can be read, the channel's own before the common one.
// An empty channel name or "IOS" ends the search before any asset is tried.
std::optional<std::string> AdBase::FindConfig(const std::string& assetName) {
    const std::string channel = Tools::ChannelName();
    if (channel.empty() || channel == "IOS") {
        SdkAsset::WarnBuilder(channel.empty() ? "未发现" + assetName + "配置 对应的渠道名称"
                                              : "渠道选择错误,当前为安卓渠道,但是你选择的是IOS渠道配置");
        return std::nullopt;
    }
    const std::string channelPath = SdkAsset::ChannelPath(assetName);
    for (const std::string& path : {channelPath, assetName})
        if (SdkAsset::ReadText(path))
            return path;
    SdkAsset::WarnBuilder("没找到广告配置文件: Resources/" + channelPath);
    return std::nullopt;
}

void AdBase::CheckID(ADTYPE type, std::initializer_list<std::string_view> appIDs) {
    // Several empty ids still raise a single alert.
    if (std::ranges::any_of(appIDs, &std::string_view::empty))
        SdkAsset::WarnBuilder(Format("未配置 {0} 相关ID", type));
}

void AdBase::ShowInterstitialAd(ADTYPE type) {
    // The event names the adapter's own network, while the bridge gets the requested `type`, which
    // may be `A_Auto`.
    EventCenter::SendEvent(EventCenterName::PlayInterstitialName, EnumName(adType));
    Forward(&IAdInterface::ShowInterstitialAd, type);
}

void AdBase::ShowRewardAd(ADTYPE type) {
    EventCenter::SendEvent(EventCenterName::PlayVideoName, EnumName(adType));
    Forward(&IAdInterface::ShowRewardAd, type);
}

void AdBase::ShowFullScreenVideoAd() {
    EventCenter::SendEvent(EventCenterName::PlayInterstitialName, EnumName(adType));
    Forward(&IAdInterface::ShowFullScreenVideoAd);
}

} // namespace quorin
