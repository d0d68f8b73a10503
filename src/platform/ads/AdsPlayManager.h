#pragma once

#include "core/base/IManager.h"
#include "core/base/Singleton.h"
#include "platform/ads/AdsRewardBase.h"

namespace quorin {

/// Raised by screens that would go well with a banner while they are open. It shows nothing by itself.
class AdsBanner {
public:
    bool IsShowBanner_H5() const { return m_IsShown; }
    void ShowBanner_H5() { m_IsShown = true; }
    void HideBanner_H5() { m_IsShown = false; }

private:
    bool m_IsShown = false;
};

/// Where features ask for ads:
///
///     AdsPlayManager::Reward().Play({this, &Pop_Deliver::FinishNow}, "Ads_Reward_HallDec_Deliver");
class AdsPlayManager final : public Singleton<AdsPlayManager>, public IManager {
public:
    static AdsRewardBase& Reward() { return Instance().m_Reward; }
    static AdsBanner& Banner() { return Instance().m_Banner; }

    void Init() override { m_Reward.Init(); }

    /// Grants rewards without a video. It counts in a developer build only.
    bool AdFree = false;

private:
    AdsRewardBase m_Reward;
    AdsBanner m_Banner;
};

} // namespace quorin
