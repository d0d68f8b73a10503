/*
 * Passes ad requests on to the network chooser and brings the SDK's answers back to the callers. A
 * request stores its callback before it asks for the ad; events and native messages only queue an
 * answer, and OnUpdate takes the answers out and runs the callback and the closing signals. The
 * mutex guards the queue alone, so the callbacks and the pause timer must stay out of the
 * listeners. Init has to run before answers can arrive, since it registers those listeners.
 */
#include "platform/ads/AdManager.h"

#include "core/events/EventCenter.h"
#include "core/log/Log.h"
#include "core/native/NativeMessages.h"
#include "engine/scene/FrameClock.h"
#include "platform/ads/NativeCallBack.h"

namespace quorin {

void AdManager::Init() {
    Log::i("===AdManager init");
    isInterstitialWaitTimeOK = false;
    NativeCallBack::Create();
    App::Get<AdRandomCtr>().InitRandomConfig();
    // Starts the adapters registered so far. One that is registered later is added to the list,
    // but this pass does not reach it.
    m_AdCtr.Init();
    ListenToSdk();
    IsInit = true;
}

void AdManager::ListenToSdk() {
    const auto onEvent = [this](EventCenterName name, Answer answer) {
        EventCenter::AddEvent(this, name, [this, answer] { Queue(answer); });
    };
    onEvent(EventCenterName::RewardComplete, Answer::RewardComplete);
    onEvent(EventCenterName::RewardClose, Answer::RewardClose);
    onEvent(EventCenterName::RewardFail, Answer::RewardFail);
    onEvent(EventCenterName::InterstitialClose, Answer::InterstitialClose);

    NativeMessages& messages = App::Get<NativeMessages>();
    const auto onMessage = [&](const char* method, std::vector<Answer> answers) {
        // The list is captured by copy, because the parameter is gone by the time a message
        // arrives.
        const auto queueAll = [this, answers](const std::string&) {
            for (const Answer answer : answers)
                Queue(answer);
        };
        messages.Listen("AdManager", method, {this, queueAll});
    };
    // One message stands for two answers, and their order matters: the first marks the request as
    // watched, the second closes it and pays. The other way round, the close would find the
    // request unwatched and grant nothing.
    onMessage("NativeRewardComplete", {Answer::RewardComplete, Answer::RewardClose});
    onMessage("NativeRewardClose", {Answer::RewardClose});
    onMessage("NativeInterstitialClose", {Answer::InterstitialClose});
    messages.Listen("AdManager", "AdLog", [](const std::string& text) { Log::i(text); });
}

void AdManager::ShowRewardAd(Callback<bool> action, ADTYPE type) {
    // There is one slot for the action, so a new request replaces the previous one's.
    OnAdRewarded = std::move(action);
    WarnUnlessStarted();
    m_AdCtr.ShowRewardAd(type);
}

void AdManager::ShowInterstitialAd(Callback<> closeCallBack, ADTYPE type) {
    OnAdInterstitialClose = std::move(closeCallBack);
    WarnUnlessStarted();
    m_AdCtr.ShowInterstitialAd(type);
}

bool AdManager::IsInterAd_WaitTimeOk() {
    if (!isInterstitialWaitTimeOK)
        Log::i(Format("====插页剩余等待时间==== {0}", interstitialAdWaitTime));
    return isInterstitialWaitTimeOK && IsInterAdOk();
}

void AdManager::ShowInterstitialAd_WaitTime(Callback<> closeCallBack) {
    // Asking uses up the permission, even if no network then has an ad. PaceInterstitials counts
    // down again from the next frame.
    if (std::exchange(isInterstitialWaitTimeOK, false))
        ShowInterstitialAd(std::move(closeCallBack));
    else
        Log::i(Format("====插页剩余等待时间===={0}", interstitialAdWaitTime));
}

void AdManager::SetInterstitialAdWaitTime(float seconds) {
    waitTime = seconds;
    ResetInterstitialAdWaitTime();
    Log::i(Format("==Set InterstitialAd WaitTime:{0}", seconds));
}

void AdManager::ShowBannerAd() {
    Log::i("====显示 底部横条广告====");
    m_AdCtr.ShowBannerAd(ADTYPE::A_Auto);
}

void AdManager::HideBannerAd() {
    Log::i("====隐藏 底部横条广告====");
    m_AdCtr.HideBannerAd();
}

void AdManager::ShowClueAd() {
    Log::i("====显示 中间方形广告====");
    m_AdCtr.ShowClueAd(ADTYPE::A_Auto);
}

void AdManager::HideClueAd() {
    Log::i("====隐藏 中间方形广告====");
    m_AdCtr.HideClueAd();
}

void AdManager::OnUpdate() {
    PaceInterstitials();
    // The lock is held only inside TakeAnswer, so a handler may cause further answers to be queued
    // without a deadlock. Those are still handled in this frame.
    while (const std::optional<Answer> answer = TakeAnswer())
        Handle(*answer);
    m_AdCtr.Tick();
}

void AdManager::PaceInterstitials() {
    if (isInterstitialWaitTimeOK)
        return;
    interstitialAdWaitTime -= FrameClock::Instance().DeltaTime();
    // With waitTime at 5 and frames of 0.5 seconds, the tenth frame reaches 0: the flag goes up
    // and the timer is loaded with 5 again. It then stands still until an interstitial request
    // takes the flag down.
    if (interstitialAdWaitTime <= 0) {
        isInterstitialWaitTimeOK = true;
        ResetInterstitialAdWaitTime();
    }
}

void AdManager::WarnUnlessStarted() const {
    if (!IsInit)
        Log::w("MSDK 还未初始化!");
}

void AdManager::Queue(Answer answer) {
    const std::scoped_lock lock(m_QueueMutex);
    callbackQueue.push_back(answer);
}

std::optional<AdManager::Answer> AdManager::TakeAnswer() {
    const std::scoped_lock lock(m_QueueMutex);
    if (callbackQueue.empty())
        return std::nullopt;
    const Answer answer = callbackQueue.front();
    callbackQueue.pop_front();
    return answer;
}

void AdManager::Handle(Answer answer) {
    switch (answer) {
    case Answer::RewardComplete:
        return OnRewardComplete();
    case Answer::RewardClose:
        return OnAdRewardClose();
    case Answer::RewardFail:
        return RewardFail();
    case Answer::InterstitialClose:
        return OnInterstitialClose();
    }
}

void AdManager::OnRewardComplete() {
    Log::i("====:激励发放奖励回调!");
    Log::i(OnAdRewarded ? "有回调调函数" : "无回调函数");
    // The video is still on the screen: its close comes on its own.
    OnAdRewarded(true);
}

void AdManager::OnAdRewardClose() {
    Log::i("====:激励广告关闭回调!");
    OnRewardClose();
    OnAdClose();
}

void AdManager::RewardFail() {
    Log::i("====:激励广告错误!");
    // The action hears of the failure before the signals go out, so a listener to OnAdClose
    // already finds the outcome recorded.
    OnAdRewarded(false);
    OnRewardClose();
    OnAdClose();
}

void AdManager::OnInterstitialClose() {
    Log::i("====:插页广告关闭回调!");
    OnAdInterstitialClose();
    OnAdClose();
}

} // namespace quorin
