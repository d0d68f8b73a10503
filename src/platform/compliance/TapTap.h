#pragma once

#include <string>

#include "core/base/Singleton.h"
#include "engine/base/Callback.h"

namespace quorin {

/// The bridge to the store's anti-addiction service, which verifies its players and keeps minors' hours.
class TapTap : public Singleton<TapTap> {
public:
    /// Starts the service where the platform and the channel have it.
    void TapTapInit(const std::string& clientID);
    bool IsInit() const { return isInit; }
    /// Runs `endCall` once the service admits the player.
    void TapTapAnti(Callback<> endCall);

private:
    bool TryInit(const std::string& clientID);
    void OnApplicationPause(bool pause);

    // Sent by the native side, by name.
    void AntiState(const std::string& text);
    void NativeLoginCallBack(const std::string& text);

    bool isInit = false;
    Callback<> antiEndCall;
};

} // namespace quorin
