#pragma once

#include "engine/base/NamedEnum.h"

namespace quorin {

/// The systems that the game has branches for. The setting "platform" names the one it acts as.
NAMED_ENUM(RuntimePlatform, Android, IOS, OSX, Windows, WebGL)

/// The publishing arrangement of a build.
NAMED_ENUM(PlatformEnum, HXR = 0, IOS_cn = 1, IOS_GP = 2, Tanv_cn = 3, Other = 4)

/// What kind of build this is. The switches are settings, so that tests can reach every branch.
namespace Platform {

RuntimePlatform Runtime();
inline bool IsAndroid() {
    return Runtime() == RuntimePlatform::Android;
}
inline bool IsiOS() {
    return Runtime() == RuntimePlatform::IOS;
}
inline bool IsWebGL() {
    return Runtime() == RuntimePlatform::WebGL;
}
/// Whether the native Android side can be called.
inline bool IsRuntimeAndroid() {
    return IsAndroid();
}
/// The game is never run inside an editor.
constexpr bool IsEditor() {
    return false;
}

bool IsHXRQuick();
bool IsTanv();
bool IsGooglePlay();
/// Whether this is a developer build.
bool IsDebug();

// Which reporting kits a build carries.
bool IsCrashReporter();
bool IsMainAnalytics();
bool IsUmeng();
bool IsExtraAnalytics();

bool IsTanv_overseas();
void SetTanv_overseas(bool isOverseas);
bool IsHxr();
void SetHxr(bool isHxr);
PlatformEnum GetPlatformEnum();
void SetPlatformEnum(PlatformEnum platform);

} // namespace Platform
} // namespace quorin
