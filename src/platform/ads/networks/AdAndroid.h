#pragma once

#include "platform/ads/networks/IAdInterface.h"

#include <memory>
#include <string>

namespace quorin {

/// Drives the static methods of one Java ad class. The class serves one network, so no type is passed on.
class AdAndroid final : public IAdInterface {
public:
    /// Hands the network's settings to the class. There is no bridge off Android.
    static std::unique_ptr<AdAndroid> Init(const std::string& jsonConfig,
                                           const std::string& androidJavaClass);

    explicit AdAndroid(std::string className) : javaClass(std::move(className)) {}

    void Init() override {}
    void RetryInitSdk() override { Call("retryInitSdk"); }

    bool IsBannerReady(ADTYPE) override { return Call("isBannerReady"); }
    void ShowBannerAd(ADTYPE) override { Call("showBanner"); }
    void HideBannerAd() override { Call("hideBanner"); }

    bool IsCubeReady(ADTYPE) override { return Call("isCubeReady"); }
    void ShowClueAd(ADTYPE) override { Call("showCube"); }
    void HideClueAd() override { Call("hideCube"); }

    bool IsInterAdReady(ADTYPE) override { return Call("isInterstitialReady"); }
    bool IsInterAd_WaitTimeReady(ADTYPE type) override { return IsInterAdReady(type); }
    void ShowInterstitialAd_WaitTime(ADTYPE type) override { ShowInterstitialAd(type); }
    void ShowInterstitialAd(ADTYPE) override { Call("showInterteristal"); }

    bool IsRewardAdReady(ADTYPE) override { return Call("isRewardVideoReady"); }
    void ShowRewardAd(ADTYPE) override { Call("showRewardVideo"); }
    void ShowRewardAdConfig() override { ShowRewardAd(ADTYPE::A_Config); }
    void ShowRewardAd2() override { ShowRewardAd(ADTYPE::A_Auto); }

    bool IsFullScreenVideoAdReady() override { return Call("isFullScreenVideoReady"); }
    void ShowFullScreenVideoAd() override { Call("showFullScreenVideo"); }

    void ShowExpressFeedAd(ADTYPE) override { Call("showExpressFeedAd"); }
    void HideExpressFeedAd() override { Call("hideExpressFeedAd"); }
    bool IsExpressFeedReady(ADTYPE) override { return Call("isExpressFeedReady"); }

    void OnExitGame() override { Call("OnExit"); }

private:
    /// True when the method answered true.
    bool Call(const char* method) const;

    std::string javaClass;
};

} // namespace quorin
