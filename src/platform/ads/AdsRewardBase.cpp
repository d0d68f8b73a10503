/*
 * Holds one rewarded-video request from Play until its close. The outcome comes in two steps:
 * SetCurrentRewardMarkPlaySuc notes whether the video was watched, then OnRewardClosed takes the
 * request, grants the reward and reports the end. Init must come first, because it subscribes to
 * the close that the second step waits for. Where ads are switched off, Play runs both steps
 * itself.
 */
#include "platform/ads/AdsRewardBase.h"

#include "config/settings/GameSettings.h"
#include "core/audio/MAudioManager.h"
#include "core/device/Platform.h"
#include "core/language/ToLanguage.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/log/LLog.h"
#include "core/tools/Tools.h"
#include "economy/CenterMessages.h"
#include "engine/base/Format.h"
#include "platform/ads/AdManager.h"
#include "platform/ads/AdsPlayManager.h"
#include "platform/analytics/MStatistics.h"
#include "save/GameDataManager.h"
#include "save/records/profile/TempUserData.h"

namespace quorin {
namespace {

constexpr const char* kPlayLogTag = "播放激励广告";
constexpr const char* kWatchCountKey = "LookAdCount";

bool AreAdsSwitchedOff() {
    // This switch has no effect in a web build, while the one below needs both a developer build
    // and AdFree.
    const bool isUnderReview = GameLifecycle::isTapTapCheck() && !Platform::IsWebGL();
    return isUnderReview || (Tools::IsDev() && AdsPlayManager::Instance().AdFree);
}

/// The count goes round, and so tells when to offer sharing in place of a video.
void CountWatchedVideo() {
    TempUserData& flags = GameDataManager::TempUserData();
    const int before = flags.GetInt(kWatchCountKey);
    const int limit = GameDataManager::GameSetting().everyXTimeShowShareBtn;
    // With a limit of 3 the stored count goes 0, 1, 2, 3 and back to 0, so a round takes four
    // videos. A count above a lowered limit also falls to 0.
    flags.Set(kWatchCountKey, before < limit ? before + 1 : 0);
}

} // namespace

void AdsRewardBase::Init() {
    AdManager::Instance().OnAdClose.Add(this, &AdsRewardBase::OnRewardClosed);
}

bool AdsRewardBase::IsRewardReady() const {
    return AdManager::Instance().IsRewardAdOk();
}

AdsRewardPlayResult AdsRewardBase::Play(Callback<> onCompleteReward, const std::string& adsNameID,
                                        const std::string& description) {
    if (m_IsShowing) {
        LLog::i(kPlayLogTag, Format("{0}: 另一个视频正在播放", adsNameID));
        return AdsRewardPlayResult::Busy;
    }
    // Filled in before the checks below, because the simulated path completes this very request.
    // Analytics therefore hears of a start even when no ad is ready.
    m_CurrentRewardInfo = RewardInfo{std::move(onCompleteReward), adsNameID, description,
                                     MStatistics::OnReward_Start(ToLanguage(adsNameID))};
    if (AreAdsSwitchedOff()) {
        SetSimulateCompleteReward();
        return AdsRewardPlayResult::Suc;
    }
    if (!IsRewardReady()) {
        TellPlayer("Msg_Reward_NotFill");
        return AdsRewardPlayResult::NotReady;
    }
    onAdsStart(adsNameID);
    MAudioManager::Instance().SoundChange(false);
    // Refuses further requests until OnRewardClosed clears it.
    m_IsShowing = true;
    AdManager::Instance().ShowRewardAd({this, &AdsRewardBase::SetCurrentRewardMarkPlaySuc});
    // Suc means here that the video was asked for. Whether it earns the reward is known only at
    // its close.
    return AdsRewardPlayResult::Suc;
}

void AdsRewardBase::SetSimulateCompleteReward() {
    SetCurrentRewardMarkPlaySuc(true);
    OnRewardClosed();
}

void AdsRewardBase::SetCurrentRewardMarkPlaySuc(bool isSuc) {
    if (!m_CurrentRewardInfo) {
        LLog::e(kPlayLogTag, "m_CurrentRewardInfo==null");
        return;
    }
    // Only a mark is left here; the reward waits for the close, which reads it.
    m_CurrentRewardInfo->isWatched = isSuc;
    if (isSuc)
        CountWatchedVideo();
    else
        LLog::e(kPlayLogTag, "回调结果==false");
}

void AdsRewardBase::OnRewardClosed() {
    // Taken first: the reward may throw, or ask for the next video, and must not be granted twice.
    const std::optional<RewardInfo> request = std::exchange(m_CurrentRewardInfo, std::nullopt);
    m_IsShowing = false;
    // Every full-screen ad's close comes here, so an interstitial's, with no video asked for, is routine.
    if (!request) {
        LLog::i("Reward", "Play CurCallBack 回调参数为空");
        return;
    }
    if (request->isWatched)
        Guarded("an ad's reward", request->onCompleteReward);
    onAdsComplete(request->AdsName);
    MAudioManager::Instance().SoundChange(true);
    // The id that OnReward_Start returned ties this end to its start, and isWatched tells a
    // finished video from a skipped one.
    MStatistics::OnReward_Complete(request->TD_RequestID, ToLanguage(request->AdsName), request->isWatched);
}

} // namespace quorin
