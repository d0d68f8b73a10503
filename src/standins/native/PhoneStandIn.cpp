/*
 * Answers the game's calls to the phone's utility class: facts from the settings and the build,
 * web pages, the clipboard, quitting, and system dialogs. Most facts are fixed at install time,
 * while free space and the private folder are looked up at each call. Dialogs return at once, and
 * the player's choice comes back later as a message to "M_SDK".
 */
#include "standins/native/PhoneStandIn.h"
#include "Version.h"

#include "core/native/NativeClasses.h"
#include "core/native/NativeMessages.h"
#include "core/net/ServiceUrl.h"
#include "core/net/Url.h"
#include "engine/base/App.h"
#include "engine/data/Settings.h"
#include "engine/host/Device.h"
#include "engine/storage/DataFolder.h"
#include "standins/native/StandInBridge.h"
#include "standins/overlays/SystemDialog.h"

namespace quorin::PhoneStandIn {
namespace {

using NativeClasses::kAppUtils;

// The setting is read now and the result stored as a fixed answer, so it must hold its final value
// before Install runs.
NativeResult FromSetting(std::string_view path, std::string fallback) {
    return {App::Get<Settings>().Get(path, std::move(fallback))};
}

NativeResult FreeMegabytes(const NativeArguments&) {
    constexpr std::uintmax_t kMegabyte = 1024 * 1024;
    // With an error code the query reports a failure instead of throwing, and the game then reads
    // "0". The division rounds down: 1572864 bytes are "1".
    std::error_code error;
    const auto space = std::filesystem::space(App::Get<DataFolder>().Persistent(), error);
    return {error ? "0" : std::to_string(space.available / kMegabyte)};
}

void DefineFacts(StandInBridge& bridge) {
    const NativeResult package = FromSetting("standIns.packageName", "com.morvane.quorin");
    bridge.DefineAnswer(NativeClasses::kActivity, "getPackageName", package);
    bridge.DefineAnswer(kAppUtils, "packageName", package);
    // The build's own numbers, unless a test asks for others.
    bridge.DefineAnswer(kAppUtils, "appVer", FromSetting("standIns.version", QUORIN_VERSION));
    bridge.DefineAnswer(kAppUtils, "versionCode", FromSetting("standIns.versionCode", QUORIN_VERSION_CODE));
    bridge.DefineAnswer(kAppUtils, "GetUUID", FromSetting("standIns.deviceId", "local-device"));
    bridge.DefineAnswer(kAppUtils, "getPermisions", {"android.permission.INTERNET"});
    bridge.DefineAnswer(kAppUtils, "IsNotificationOpen", NativeResult::Of(true));
    bridge.Define(kAppUtils, "getInternalFreeSpace", &FreeMegabytes);
    bridge.Define(kAppUtils, "GetInternalPath",
                  [](const NativeArguments&) { return NativeResult{App::Get<DataFolder>().Private()}; });
}

/// Our own site has no server here, so its pages are read out in a dialog.
void ShowWeb(const NativeArguments& arguments) {
    const std::string& url = arguments.at(0);
    // Addresses without our own domain go to the system's browser.
    if (url.find(kStandInDomain) == std::string::npos)
        return App::Get<Device>().OpenUrl(url);
    // Dropping the leading slash turns the path "/privacy" into "Page_privacy", whose title and
    // text are then "Page_privacy_Title" and "Page_privacy_Text". The path must hold at least that
    // slash, since substr(1) throws on an empty text.
    const std::string page = "Page_" + SplitUrl(url).path.substr(1);
    SystemDialog::Show({page + "_Title", page + "_Text", "Page_Close"}, {});
}

void DefineRequests(StandInBridge& bridge) {
    bridge.DefineAction(kAppUtils, "ShowWeb", &ShowWeb);
    bridge.DefineAction(kAppUtils, "CopyTextToClipboard", [](const NativeArguments& arguments) {
        App::Get<Device>().CopyText(arguments.at(0));
    });
    // A desktop has nothing that would start the game again, so a restart only ends it.
    for (const char* method : {"exitGame", "reStart"})
        bridge.DefineAction(kAppUtils, method,
                            [](const NativeArguments&) { App::Get<Device>().RequestQuit(); });
}

void ShowAlert(const NativeArguments& texts) {
    // Title, text and two button labels, in that order; at() throws if fewer than four texts come.
    // The number of the pressed button goes back to the game as text.
    SystemDialog::Show({texts.at(0), texts.at(1), texts.at(2), texts.at(3)}, [](int button) {
        App::Get<NativeMessages>().Post("M_SDK", "AlertCallBack", std::to_string(button));
    });
}

void ShowPrivacyDialog(const NativeArguments& texts) {
    // The third text is passed over and the fourth labels the single button, so whatever number
    // comes back means the same and is ignored.
    SystemDialog::Show({texts.at(0), texts.at(1), texts.at(3)},
                       [](int) { App::Get<NativeMessages>().Post("M_SDK", "PrivacyCall"); });
}

void DefineDialogs(StandInBridge& bridge) {
    bridge.DefineAction(kAppUtils, "ShowAlert", &ShowAlert);
    bridge.DefineAction(kAppUtils, "ShowPrivacyDialog", &ShowPrivacyDialog);
    // The text to show is the second argument; the first is not used.
    bridge.DefineAction(kAppUtils, "showProgressDialog",
                        [](const NativeArguments& texts) { SystemProgress::Show(texts.at(1)); });
    bridge.DefineAction(kAppUtils, "hideProgressDialog",
                        [](const NativeArguments&) { SystemProgress::Hide(); });
}

} // namespace

void Install(StandInBridge& bridge) {
    DefineFacts(bridge);
    DefineRequests(bridge);
    DefineDialogs(bridge);
}

} // namespace quorin::PhoneStandIn
