#pragma once

#include "platform/ads/networks/IAdInterface.h"
#include "platform/sdk/SdkAsset.h"

#include <initializer_list>
#include <memory>

namespace quorin {

/// The adapter of one ad network. It forwards everything to its bridge, and is never ready without one.
/// A new network derives from it, builds its bridge in `Init`, and is registered with `AdCtr::RegisterAd`.
class AdBase : public IAdInterface {
public:
    /// Makes and initialises an adapter, but does not register it.
    template <class T>
    static std::unique_ptr<T> CreateObj(ADTYPE type) {
        auto adapter = std::make_unique<T>();
        adapter->adType = type;
        adapter->Init();
        return adapter;
    }

    /// Loads the channel's own settings record, or else the common one. When there is none, a native
    /// alert tells whoever made the build.
    template <class T>
    static std::optional<T> GetConfig(const std::string& assetName) {
        const std::optional<std::string> path = FindConfig(assetName);
        return path ? SdkAsset::Load<T>(*path) : std::nullopt;
    }

    /// Raises a native alert when one of the ids is empty.
    static void CheckID(ADTYPE type, std::initializer_list<std::string_view> appIDs);

    void Init() override {}
    /// A second chance to build the bridge, once the SDK has started.
    virtual void RegisterInit() {}
    void RetryInitSdk() override {}
    virtual void Tick() {}

    bool IsBannerReady(ADTYPE) override { return Forward(&IAdInterface::IsBannerReady, ADTYPE::A_Auto); }
    void ShowBannerAd(ADTYPE) override { Forward(&IAdInterface::ShowBannerAd, ADTYPE::A_Auto); }
    void HideBannerAd() override { Forward(&IAdInterface::HideBannerAd); }

    bool IsCubeReady(ADTYPE) override { return Forward(&IAdInterface::IsCubeReady, ADTYPE::A_Auto); }
    void ShowClueAd(ADTYPE) override { Forward(&IAdInterface::ShowClueAd, ADTYPE::A_Auto); }
    void HideClueAd() override { Forward(&IAdInterface::HideClueAd); }

    bool IsInterAdReady(ADTYPE) override { return Forward(&IAdInterface::IsInterAdReady, ADTYPE::A_Auto); }
    bool IsInterAd_WaitTimeReady(ADTYPE type) override {
        return Forward(&IAdInterface::IsInterAd_WaitTimeReady, type);
    }
    void ShowInterstitialAd_WaitTime(ADTYPE type) override {
        Forward(&IAdInterface::ShowInterstitialAd_WaitTime, type);
    }
    void ShowInterstitialAd(ADTYPE type) override;

    bool IsRewardAdReady(ADTYPE type) override { return Forward(&IAdInterface::IsRewardAdReady, type); }
    void ShowRewardAd(ADTYPE type) override;
    void ShowRewardAdConfig() override { Forward(&IAdInterface::ShowRewardAdConfig); }
    void ShowRewardAd2() override { Forward(&IAdInterface::ShowRewardAd2); }

    bool IsFullScreenVideoAdReady() override { return Forward(&IAdInterface::IsFullScreenVideoAdReady); }
    void ShowFullScreenVideoAd() override;

    bool IsExpressFeedReady(ADTYPE type) override { return Forward(&IAdInterface::IsExpressFeedReady, type); }
    void ShowExpressFeedAd(ADTYPE type) override { Forward(&IAdInterface::ShowExpressFeedAd, type); }
    void HideExpressFeedAd() override { Forward(&IAdInterface::HideExpressFeedAd); }

    void OnExitGame() override { Forward(&IAdInterface::OnExitGame); }

    /// The key under which the adapter is registered.
    ADTYPE adType = ADTYPE::A_Auto;

protected:
    std::unique_ptr<IAdInterface> m_IAd;

private:
    static std::optional<std::string> FindConfig(const std::string& assetName);

    template <class Result, class... Args>
    Result Forward(Result (IAdInterface::*operation)(Args...), Args... arguments) {
        return m_IAd ? (m_IAd.get()->*operation)(arguments...) : Result();
    }
};

} // namespace quorin
