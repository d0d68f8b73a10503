/*
 * Answers questions about the build from three sources: settings, asked at each call with a
 * fallback; the channel id and BuildSetting; and a PublishingState that App holds. Only the last
 * is written here, through the setters, and its getters return the initial values until a setter
 * has run.
 */
#include "core/device/Platform.h"

#include "core/device/BuildSetting.h"
#include "core/device/ChannelID.h"
#include "core/tools/Tools.h"
#include "engine/base/App.h"
#include "engine/data/Settings.h"

namespace quorin::Platform {
namespace {

// The fields are independent: SetHxr leaves _platformEnum alone. Before any setter runs, IsHxr()
// is false while GetPlatformEnum() already gives HXR.
struct PublishingState {
    bool IsTanv_overseas = false;
    bool IsHxr = false;
    PlatformEnum _platformEnum = PlatformEnum::HXR;
};

bool IsSwitchedOn(std::string_view setting, bool fallback) {
    return App::Get<Settings>().Get(setting, fallback);
}

} // namespace

RuntimePlatform Runtime() {
    return App::Get<Settings>().Get("platform", RuntimePlatform::Android);
}

bool IsHXRQuick() {
    return IsSwitchedOn("kits.hxrQuick", false);
}

bool IsTanv() {
    return IsSwitchedOn("kits.tanv", false);
}

bool IsGooglePlay() {
    return Tools::GetChannelID() == ChannelID::C_GooglePlay;
}

bool IsDebug() {
    return BuildSetting::IsDB();
}

// On unless the setting turns it off, as with IsMainAnalytics; the other kit switches fall back to
// off.
bool IsCrashReporter() {
    return IsSwitchedOn("kits.crashReporter", true);
}

bool IsMainAnalytics() {
    return IsSwitchedOn("kits.mainAnalytics", true);
}

bool IsUmeng() {
    return IsSwitchedOn("kits.umeng", false);
}

bool IsExtraAnalytics() {
    return IsSwitchedOn("kits.extraAnalytics", false);
}

bool IsTanv_overseas() {
    return App::Get<PublishingState>().IsTanv_overseas;
}

void SetTanv_overseas(bool isOverseas) {
    App::Get<PublishingState>().IsTanv_overseas = isOverseas;
}

bool IsHxr() {
    return App::Get<PublishingState>().IsHxr;
}

void SetHxr(bool isHxr) {
    App::Get<PublishingState>().IsHxr = isHxr;
}

PlatformEnum GetPlatformEnum() {
    return App::Get<PublishingState>()._platformEnum;
}

void SetPlatformEnum(PlatformEnum platform) {
    App::Get<PublishingState>()._platformEnum = platform;
    LogInfo("==设置PlatformEnum:{0}", platform);
}

} // namespace quorin::Platform
