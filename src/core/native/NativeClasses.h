/*
 * Holds the fully qualified class names that serve as `className` in a native call. They are plain
 * text to the compiler, so a class renamed or moved on the far side must be changed here too.
 */
#pragma once

#include <string_view>

/// The classes on the far side of the native bridge.
namespace quorin::NativeClasses {

// A class of Android itself, unlike the others.
inline constexpr std::string_view kActivity = "android.app.Activity";
inline constexpr std::string_view kAppUtils = "com.morvane.sdk.AppUtils";
inline constexpr std::string_view kTapTap = "com.morvane.taptap.TapTapLogin";
inline constexpr std::string_view kAnalytics = "com.morvane.sdk.Analytics";
inline constexpr std::string_view kCrashReports = "com.morvane.sdk.CrashReports";
inline constexpr std::string_view kWeChat = "com.morvane.wechatsdk.WeChatSDK";
inline constexpr std::string_view kGoogleLogin = "com.morvane.googleauth.GoogleLogin";
inline constexpr std::string_view kChannelAds = "com.morvane.xiaomi.XiaoMiSDK";
inline constexpr std::string_view kShareSheet = "com.morvane.sdk.ShareSheet";

} // namespace quorin::NativeClasses
