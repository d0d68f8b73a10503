/*
 * Finds out which store the build belongs to and answers questions that depend on it. The
 * configured channel name decides whether that name itself or the Android package name is
 * examined. Detection runs on the first request and its result is shared through `App`, so later
 * requests only read it. Some answers use the detected ID, others the configured name, and the two
 * are separate sources.
 */
#include "core/device/ChannelID.h"

#include "core/device/AndroidJavaClassMgr.h"
#include "core/device/MSDKSetting.h"
#include "core/text/Strings.h"
#include "core/tools/Tools.h"
#include "engine/base/App.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quorin {
namespace {

// Pairs a piece of lower-case text with its channel; `DetectChannel` lowers its input before
// comparing, so a mark with a capital would never match.
struct ChannelMark {
    std::string_view text;
    ChannelID channel;
};

/// The first that a package name contains decides, so ".mi" also claims ".mine" and ".mi.tt".
constexpr ChannelMark kPackageMarks[] = {
    {".nearme.gamecenter", ChannelID::C_OPPO},
    {".vivo", ChannelID::C_VIVO},
    {".huawei", ChannelID::C_HuaWei},
    {".mi", ChannelID::C_MI},
    {".tx", ChannelID::C_TX},
    {".uc", ChannelID::C_UC},
    {".mz", ChannelID::C_MZ},
    {".m4399", ChannelID::C_M4399},
    {".m3839", ChannelID::C_M3839},
    {".samsung", ChannelID::C_Samsung},
    {".baidu", ChannelID::C_Baidu},
    {".nubia", ChannelID::C_Nubia},
    {".qihoo", ChannelID::C_Qihoo360},
    {".yyh", ChannelID::C_YYH},
    {".ylh", ChannelID::C_YLH},
    {".aibei", ChannelID::C_TapTap},
    {".tt", ChannelID::C_TapTap},
    {".quick", ChannelID::C_TapTap},
    {".ggplay", ChannelID::C_GooglePlay},
    {".gg10", ChannelID::C_GooglePlay},
};

// Compared with the entire text, and only after no package mark was found.
constexpr ChannelMark kWholeNames[] = {
    {"taptap", ChannelID::C_TapTap},
    {"&ios&", ChannelID::C_IOS},
    {"googleplay", ChannelID::C_GooglePlay},
};

/// The stores of phone makers, which bring their own sign-in.
constexpr std::array<std::string_view, 5> kHardCoreChannels{"Honor", "Oppo", "Vivo", "HuaWei", "Xiaomi"};

struct DetectedChannel {
    // `C_None` means not detected yet. `DetectChannel` never returns it, as unknown text becomes
    // `C_Other`, so a finished detection is not repeated.
    ChannelID channelID = ChannelID::C_None;
};

} // namespace

// "com.studio.ggplay" contains ".ggplay" and gives `C_GooglePlay`. "GooglePlay" has no dot, so it
// passes all the package marks and is found among the whole names.
ChannelID DetectChannel(std::string_view source) {
    const std::string text = ToLower(source);
    for (const auto& [mark, channel] : kPackageMarks)
        if (text.find(mark) != std::string::npos)
            return channel;
    const auto* named = std::ranges::find(kWholeNames, text, &ChannelMark::text);
    return named == std::end(kWholeNames) ? ChannelID::C_Other : named->channel;
}

std::string Tools::ChannelName() {
    return MSDKSetting::Create().channelName;
}

// Detects anew on each call and overwrites the shared result. Off Android the package name is
// empty, so a channel other than these two names ends as `C_Other`.
void Tools::GetChannel() {
    const std::string name = ChannelName();
    const bool hasNoPackage = name == "GooglePlay" || name == "TapTap";
    App::Get<DetectedChannel>().channelID =
        DetectChannel(hasNoPackage ? name : AndroidJavaClassMgr::Instance().GetPackageName());
}

ChannelID Tools::GetChannelID() {
    // A reference to the shared object, so the value that `GetChannel` writes is visible in the
    // return below.
    const DetectedChannel& detected = App::Get<DetectedChannel>();
    if (detected.channelID == ChannelID::C_None)
        GetChannel();
    return detected.channelID;
}

std::string Tools::GetChannelStr() {
    return EnumName(GetChannelID());
}

bool Tools::IsGooglePlayOrIOS() {
    return GetChannelID() == ChannelID::C_GooglePlay || GetChannelID() == ChannelID::C_IOS;
}

bool Tools::IsShowLuckyBtn() {
    return GetChannelID() != ChannelID::C_HuaWei && GetChannelID() != ChannelID::C_MI;
}

bool Tools::IsHardCore() {
    // Tests the configured name, not the detected ID, and minds letter case: "Oppo" matches,
    // "OPPO" does not.
    return std::ranges::find(kHardCoreChannels, ChannelName()) != kHardCoreChannels.end();
}

bool Tools::IsDev() {
    return AndroidJavaClassMgr::Instance().IsDev();
}

} // namespace quorin
