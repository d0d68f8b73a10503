/*
 * Owns the adapters and lends the one list to a chooser per format, so a newly registered adapter
 * is visible to all of them at once. Readiness questions go to Query and are logged; show requests
 * go to Show, except that A_Config takes its own path for interstitials and rewards.
 */
#include "platform/ads/choice/AdCtr.h"

#include "core/log/Log.h"
#include "engine/base/Format.h"
#include "platform/analytics/ConversionTracking.h"

#include <algorithm>

namespace quorin {
namespace {

// The names cover every ready network, not just the one asked about. If the requested network has
// no ad but another has, the other is logged and the result is still false.
bool ReportAny(const AdReadiness& readiness, std::string_view format) {
    if (!readiness.names.empty()) {
        Log::i(Format("======准备好了的{0}广告======:{1}", format, readiness.names));
    }
    return readiness.ready;
}

bool ReportIfReady(const AdReadiness& readiness, std::string_view format) {
    return readiness.ready && ReportAny(readiness, format);
}

} // namespace

void AdCtr::Init() {
    GDTActionTrackAdapter::Init();
    BDTrackAdapter::Init();
    ForEachAdapter(&AdBase::RegisterInit);

    std::string names;
    for (const auto& adapter : m_AdDic) {
        names.append(EnumName(adapter->adType)).append("  ");
    }
    Log::i("===使用了的广告:" + names);
}

void AdCtr::RegisterAd(std::unique_ptr<AdBase> ad) {
    if (!ad) {
        return;
    }
    // Lookups by type stop at the first match, so a second adapter of the same type could not be
    // reached that way. It is destroyed on return.
    if (std::ranges::find(m_AdDic, ad->adType, &AdBase::adType) != m_AdDic.end()) {
        Log::w(Format("==  已经创建过了:{0}", EnumName(ad->adType)));
        return;
    }
    m_AdDic.push_back(std::move(ad));
}

bool AdCtr::IsBannerReady(ADTYPE type) {
    return ReportIfReady(m_Strip.Query(type), "Banner");
}

void AdCtr::ShowBannerAd(ADTYPE type) {
    // For a named network that has no ad this stops here, where Show alone would fall back to
    // another network.
    if (IsBannerReady(type)) {
        m_Strip.Show(type);
    }
}

bool AdCtr::IsCubeReady(ADTYPE type) {
    return ReportIfReady(m_Cube.Query(type), " 中间方形 Banner");
}

bool AdCtr::IsExpressFeedReady(ADTYPE type) {
    return ReportIfReady(m_ExpressFeed.Query(type), " 信息流");
}

bool AdCtr::IsInterAdReady(ADTYPE type) {
    return ReportAny(m_Interstitial.Query(type), "插页");
}

void AdCtr::ShowInterstitialAd(ADTYPE type) {
    if (type == ADTYPE::A_Config) {
        ShowInterstitialAdConfig();
    } else {
        m_Interstitial.Show(type);
    }
}

bool AdCtr::IsRewardAdReady(ADTYPE type) {
    return ReportAny(m_Reward.Query(type), "激励");
}

void AdCtr::ShowRewardAd(ADTYPE type) {
    if (type == ADTYPE::A_Config) {
        ShowRewardAdConfig();
    } else {
        m_Reward.Show(type);
    }
}

// Goes in order of registration. A virtual method called through its pointer still reaches the
// adapter's override.
void AdCtr::ForEachAdapter(void (AdBase::*operation)()) {
    for (const auto& adapter : m_AdDic) {
        (adapter.get()->*operation)();
    }
}

} // namespace quorin
