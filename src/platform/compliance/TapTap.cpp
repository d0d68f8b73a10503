/*
 * Connects the game to a native Android service through named messages. TapTapInit decides once
 * whether the service can run; after success the native side reports back through AntiState and
 * NativeLoginCallBack, and pauses are passed on to it. TapTapAnti keeps a callback that AntiState
 * later runs when the answer admits the player.
 */
#include "platform/compliance/TapTap.h"

#include <algorithm>
#include <array>

#include "core/device/MSDK.h"
#include "core/device/Platform.h"
#include "core/log/Log.h"
#include "core/native/NativeBridge.h"
#include "core/native/NativeClasses.h"
#include "core/native/NativeMessages.h"
#include "core/tools/Tools.h"
#include "engine/host/Device.h"
#include "platform/compliance/AuthData.h"

namespace quorin {

void TapTap::TapTapInit(const std::string& clientID) {
    isInit = TryInit(clientID);
    if (!isInit)
        return;
    // Nothing is registered after a failed start, so pauses are not sent to a service that never
    // came up.
    App::Get<NativeMessages>().Listen("TapTap", "AntiState", {this, &TapTap::AntiState});
    App::Get<NativeMessages>().Listen("TapTap", "NativeLoginCallBack", {this, &TapTap::NativeLoginCallBack});
    App::Get<Device>().PauseChanged.Add(this, &TapTap::OnApplicationPause);
}

bool TapTap::TryInit(const std::string& clientID) {
    constexpr std::array kOtherStores = {"HYKB", "M4399", "MMY", "M233", "Oppo", "Vivo", "HuaWei", "Xiaomi"};
    if (!Platform::IsAndroid())
        return false;
    // Names are compared exactly, including case: "Oppo" skips the start, "OPPO" would not.
    if (const std::string channel = MSDK::ChannelName(); std::ranges::count(kOtherStores, channel) > 0) {
        Log::i(Format("渠道[{0}]跳过TapTap初始化", channel));
        return false;
    }
    if (clientID.empty()) {
        Log::w("== TapTap ClientID is NULL");
        return false;
    }
    try {
        CallNative(NativeClasses::kTapTap, "TapTapInit", {clientID});
        return true;
    } catch (const std::exception& error) {
        Log::w(Format("初始化TapTap失败 {0}", error.what()));
        return false;
    }
}

void TapTap::TapTapAnti(Callback<> endCall) {
    // Stored before the native call, so that even an immediate answer finds it. A second request
    // replaces a callback still waiting.
    antiEndCall = std::move(endCall);
    CallNative(NativeClasses::kTapTap, "TapTapAnti", {Tools::GetTkID()});
}

void TapTap::OnApplicationPause(bool pause) {
    CallNative(NativeClasses::kTapTap, pause ? "leaveGame" : "enterGame");
}

void TapTap::AntiState(const std::string& text) {
    constexpr int kAdmitted = 500;
    constexpr int kWindowClosed = 9002;
    const int code = Tools::Str2Int(text);
    Log::i(Format("[NativeLog]{0}", code));
    if (code == kAdmitted) {
        // The member is emptied before the callback runs, so a new request made inside it is not
        // wiped afterwards.
        std::exchange(antiEndCall, nullptr)();
        AuthData::SaveAuthentication();
    } else if (code == kWindowClosed) {
        // Passes a copy of the callback and asks again, so the player's entry stays pending. Codes
        // other than these two are only logged.
        TapTapAnti(antiEndCall);
    }
}

void TapTap::NativeLoginCallBack(const std::string& text) {
    // The text is the player's profile and token.
    if (text != "LoginCancel" && text != "LoginError")
        Log::i("== TapTap Login Info");
}

} // namespace quorin
