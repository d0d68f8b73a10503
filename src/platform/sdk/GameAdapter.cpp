#include "platform/sdk/GameAdapter.h"

#include "core/timers/DelayCallAction.h"
#include "engine/base/App.h"
#include "engine/data/Settings.h"

namespace quorin::GameAdapter {

std::string WXRewardID() {
    return App::Get<Settings>().Get<std::string>("ads.hostRewardId");
}

void Init(const Callback<>& callBack) {
    try {
        callBack();
    } catch (const std::exception&) {
        callBack();
    }
}

void Share(const std::optional<ShareMessageParam>&, Callback<> shareCall) {
    constexpr float kShareSeconds = 1;
    LogInfo("==调用分享");
    DelayCallAction::Instance().DelayStart(kShareSeconds, std::move(shareCall));
}

} // namespace quorin::GameAdapter
