#pragma once

#include "engine/base/Signal.h"

#include <optional>
#include <string>

namespace quorin {

/// `Busy`: another request's video is on the screen, and keeps its reward.
enum class AdsRewardPlayResult { Nil = 0, NotReady = 10, Busy = 20, Suc = 100 };

/// Plays a rewarded video for a feature, one request at a time, with the music muted meanwhile.
class AdsRewardBase final : public Object {
public:
    void Init();

    /// Never true in a web build, which has no ad network.
    bool IsRewardReady() const;

    /// Runs `onCompleteReward` once, when the video closes after being watched to its end; where ads are
    /// switched off, before it returns. It replaces a request whose video never started, and is refused
    /// while a video plays: that one's reward belongs to the request that started it. `adsNameID` is a
    /// text id that tells analytics which feature asked.
    AdsRewardPlayResult Play(Callback<> onCompleteReward, const std::string& adsNameID,
                             const std::string& description = {});

    /// Ends the pending request as if its video had been watched.
    void SetSimulateCompleteReward();

    /// Both carry the request's name id. The second is sent at every close, watched or not.
    Signal<const std::string&> onAdsStart;
    Signal<const std::string&> onAdsComplete;

private:
    struct RewardInfo {
        Callback<> onCompleteReward;
        std::string AdsName;
        std::string Description;
        std::string TD_RequestID;
        bool isWatched = false;
    };

    void SetCurrentRewardMarkPlaySuc(bool isSuc);
    void OnRewardClosed();

    std::optional<RewardInfo> m_CurrentRewardInfo;
    /// From the video's start to its close.
    bool m_IsShowing = false;
};

} // namespace quorin
