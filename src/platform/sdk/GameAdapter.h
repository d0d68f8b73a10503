#pragma once

#include "engine/base/Callback.h"

#include <optional>
#include <string>

namespace quorin {

struct ShareMessageParam {
    std::string title = "快来经营你的小店吧！";
    std::string imageUrl;
    std::string query = "key1=testval1&key2=testval2";
    std::string imageUrlId;
    std::string path;
    bool toCurrentGroup = false;
};

/// Hooks for a platform that hosts the game inside another app. A stand-alone game has no such host, so
/// they only answer.
namespace GameAdapter {

/// The host's id of the rewarded placement: the setting "ads.hostRewardId".
std::string WXRewardID();

/// A callback that throws gets a second try.
void Init(const Callback<>& callBack);
inline void InitLogin() {}
inline void ResumeBGM() {}
inline void ReportGameStart() {}

inline void SetString(std::string_view /*key*/, std::string_view /*value*/) {}
inline std::string GetString(std::string_view /*key*/, std::string defaultValue) {
    return defaultValue;
}

/// Calls back after a second, as if the player had shared the message.
void Share(const std::optional<ShareMessageParam>& param, Callback<> shareCall);

} // namespace GameAdapter
} // namespace quorin
