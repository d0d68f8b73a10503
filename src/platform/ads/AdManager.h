#pragma once

#include "core/base/MonoSingleton.h"
#include "engine/base/Signal.h"
#include "platform/ads/choice/AdCtr.h"

#include <deque>
#include <mutex>

namespace quorin {

/// The one door to the ad networks. It paces interstitials, and turns the SDK's answers into work for its
/// own step of the frame. Features ask `AdsPlayManager` instead.
class AdManager final : public MonoSingleton<AdManager> {
public:
    static constexpr std::string_view kPathInHierarchy = "M_SDK/AdManager";

    static void Create() { Instance().Init(); }

    /// Adapters may register here before `Create`.
    AdCtr& GetAdCtr() { return m_AdCtr; }
    void RetryInitSdk() { m_AdCtr.RetryInitSdk(); }
    bool CanShowPause() const { return true; }
    void ExitGame() { m_AdCtr.OnExitGame(); }

    bool IsRewardAdOk(ADTYPE type = ADTYPE::A_Auto) { return m_AdCtr.IsRewardAdReady(type); }
    /// `action` hears true once the video has been watched, false if it fails, and nothing if it is skipped.
    void ShowRewardAd(Callback<bool> action, ADTYPE type = ADTYPE::A_Auto);
    void ShowRewardAdConfig(Callback<bool> action) { ShowRewardAd(std::move(action), ADTYPE::A_Config); }
    /// Keeps the action of the last request.
    void ShowRewardAd2() { m_AdCtr.ShowRewardAd2(); }

    bool IsInterAdOk(ADTYPE type = ADTYPE::A_Auto) { return m_AdCtr.IsInterAdReady(type); }
    void ShowInterstitialAd(Callback<> closeCallBack, ADTYPE type = ADTYPE::A_Auto);
    void ShowInterstitialAd(ADTYPE type) { ShowInterstitialAd({}, type); }
    bool IsInterAd_WaitTimeOk();
    /// Dropped, callback and all, while the pause between interstitials lasts.
    void ShowInterstitialAd_WaitTime(Callback<> closeCallBack);
    /// Sets the pause, in seconds, and starts it afresh.
    void SetInterstitialAdWaitTime(float seconds);
    void ResetInterstitialAdWaitTime() { interstitialAdWaitTime = waitTime; }

    bool IsFullScreenVideoAdReady() { return m_AdCtr.IsFullScreenVideoAdReady(); }
    void ShowFullScreenVideoAd() { m_AdCtr.ShowFullScreenVideoAd(); }

    bool IsBannerReady() { return m_AdCtr.IsBannerReady(ADTYPE::A_Auto); }
    void ShowBannerAd();
    void HideBannerAd();
    bool IsCubeReady() { return m_AdCtr.IsCubeReady(ADTYPE::A_Auto); }
    void ShowClueAd();
    void HideClueAd();
    bool IsExpressFeedReady(ADTYPE type) { return m_AdCtr.IsExpressFeedReady(type); }
    void ShowExpressFeedAd(ADTYPE type) { m_AdCtr.ShowExpressFeedAd(type); }
    void HideExpressFeedAd() { m_AdCtr.HideExpressFeedAd(); }

    /// A rewarded video closed or failed. Sent before `OnAdClose`.
    Signal<> OnRewardClose;
    /// Any full-screen ad closed or failed.
    Signal<> OnAdClose;

private:
    enum class Answer { RewardComplete, RewardClose, RewardFail, InterstitialClose };

    void Init();
    void ListenToSdk();
    void OnUpdate() override;
    void PaceInterstitials();
    void WarnUnlessStarted() const;

    /// Safe on any thread.
    void Queue(Answer answer);
    std::optional<Answer> TakeAnswer();
    void Handle(Answer answer);
    void OnRewardComplete();
    void OnAdRewardClose();
    void RewardFail();
    void OnInterstitialClose();

    AdCtr m_AdCtr;
    bool IsInit = false;
    Callback<bool> OnAdRewarded;
    Callback<> OnAdInterstitialClose;

    bool isInterstitialWaitTimeOK = false;
    float waitTime = 5;
    /// The first pause is long, so that a new session starts undisturbed.
    float interstitialAdWaitTime = 180;

    std::mutex m_QueueMutex;
    std::deque<Answer> callbackQueue;
};

} // namespace quorin
