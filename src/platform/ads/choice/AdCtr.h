#pragma once

#include "platform/ads/choice/AdBanner.h"
#include "platform/ads/choice/WeightedAdFormat.h"

namespace quorin {

/// Holds the network adapters and hands each request to the chooser of its format. When no network has
/// an ad, a request does nothing, and no callback follows.
class AdCtr final : public IAdInterface {
public:
    AdCtr() = default;
    AdCtr(const AdCtr&) = delete;
    AdCtr& operator=(const AdCtr&) = delete;

    void Init() override;
    void RetryInitSdk() override {}
    /// The first adapter of a type stays.
    void RegisterAd(std::unique_ptr<AdBase> ad);
    void Tick() { ForEachAdapter(&AdBase::Tick); }
    void OnExitGame() override { ForEachAdapter(&AdBase::OnExitGame); }

    bool IsBannerReady(ADTYPE type) override;
    void ShowBannerAd(ADTYPE type) override;
    void HideBannerAd() override { ForEachAdapter(&AdBase::HideBannerAd); }

    bool IsCubeReady(ADTYPE type) override;
    void ShowClueAd(ADTYPE type) override { m_Cube.Show(type); }
    void HideClueAd() override { ForEachAdapter(&AdBase::HideClueAd); }

    bool IsExpressFeedReady(ADTYPE type) override;
    void ShowExpressFeedAd(ADTYPE type) override { m_ExpressFeed.Show(type); }
    void HideExpressFeedAd() override { ForEachAdapter(&AdBase::HideExpressFeedAd); }

    bool IsInterAdReady(ADTYPE type) override;
    void ShowInterstitialAd(ADTYPE type) override;
    void ShowInterstitialAdConfig() { m_Interstitial.ShowInterstitialAdConfig(); }

    bool IsRewardAdReady(ADTYPE type) override;
    /// The same question without a line in the log.
    bool IsRewardAdOk2(ADTYPE type) const { return m_Reward.Query(type).ready; }
    void ShowRewardAd(ADTYPE type) override;
    void ShowRewardAdConfig() override { m_Reward.ShowRewardAdConfig(); }
    void ShowRewardAd2() override { m_Reward.Show(ADTYPE::A_Auto); }

    // Pacing is the ad manager's business, and full-screen videos play only in place of interstitials.
    bool IsInterAd_WaitTimeReady(ADTYPE) override { return false; }
    void ShowInterstitialAd_WaitTime(ADTYPE) override {}
    bool IsFullScreenVideoAdReady() override { return false; }
    void ShowFullScreenVideoAd() override {}

private:
    void ForEachAdapter(void (AdBase::*operation)());

    AdAdapters m_AdDic;
    AdReward m_Reward{m_AdDic};
    AdInterstitial m_Interstitial{m_AdDic};
    AdBanner m_Strip{m_AdDic, AdBanner::kStrip};
    AdBanner m_Cube{m_AdDic, AdBanner::kCube};
    AdBanner m_ExpressFeed{m_AdDic, AdBanner::kExpressFeed};
};

} // namespace quorin
