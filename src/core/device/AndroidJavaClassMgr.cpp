/*
 * Forwards device questions and requests to Java methods through the native bridge. Nearly all
 * calls pass through one helper that checks the platform first, so callers need no check of their
 * own. Answers come back as text or as a truth value, and a few methods replace the off-Android
 * answer with one that lets the game go on. The internal path is the only state kept between
 * calls.
 */
#include "core/device/AndroidJavaClassMgr.h"

#include <exception>

#include "core/device/BuildSetting.h"
#include "core/device/Platform.h"
#include "core/io/JsonUtil.h"
#include "core/native/NativeBridge.h"
#include "core/native/NativeClasses.h"
#include "engine/base/App.h"

namespace quorin {
namespace {

// The method name reaches the bridge as text, so the compiler cannot check its spelling or letter
// case. Off Android the bridge is not touched and a default result is returned.
NativeResult CallUtility(std::string_view method, const NativeArguments& arguments = {}) {
    return Platform::IsRuntimeAndroid() ? CallNative(NativeClasses::kAppUtils, method, arguments)
                                        : NativeResult{};
}

} // namespace

AndroidJavaClassMgr& AndroidJavaClassMgr::Instance() {
    return App::Get<AndroidJavaClassMgr>();
}

std::string AndroidJavaClassMgr::GetPackageName() const {
    // This asks the activity class and not the utility class, so it bypasses `CallUtility` and has
    // to check the platform itself.
    return Platform::IsRuntimeAndroid() ? CallNative(NativeClasses::kActivity, "getPackageName").text : "";
}

std::string AndroidJavaClassMgr::GetPackageName2() const {
    return CallUtility("packageName").text;
}

std::string AndroidJavaClassMgr::GetAppVer() const {
    return CallUtility("appVer").text;
}

std::string AndroidJavaClassMgr::GetAppVersionCode() const {
    return CallUtility("versionCode").text;
}

bool AndroidJavaClassMgr::IsDev() const {
    // Needs no Java call: the answer comes from the build options and is the same on every
    // platform.
    return BuildSetting::IsDB();
}

void AndroidJavaClassMgr::ShowLoading(const std::string& title, const std::string& msg) const {
    CallUtility("showProgressDialog", {title, msg});
}

void AndroidJavaClassMgr::HideLoading() const {
    CallUtility("hideProgressDialog");
}

void AndroidJavaClassMgr::ShowAlert(const std::string& title, const std::string& msg,
                                    const std::string& oneBtn, const std::string& twoBtn) const {
    CallUtility("ShowAlert", {title, msg, oneBtn, twoBtn});
}

void AndroidJavaClassMgr::ShowPrivacy(const PrivacyData& dialog) const {
    // The bridge takes a flat list of arguments, so the map of agreements travels as one JSON text
    // in third place.
    CallUtility("ShowPrivacyDialog",
                {dialog.Title, dialog.Content, JsonUtil::ToJson(dialog.Protocols), dialog.BtnText});
}

void AndroidJavaClassMgr::ShowPrivacyWeb(const std::string& url) const {
    CallUtility("ShowWeb", {url});
}

bool AndroidJavaClassMgr::IsMessageNotificationServiceOpen() const {
    // The platform is tested first because the default result off Android would not read as true.
    return !Platform::IsRuntimeAndroid() || CallUtility("IsNotificationOpen").IsTrue();
}

void AndroidJavaClassMgr::OpenNotification() const {
    CallUtility("OpenNotificationSetting");
}

void AndroidJavaClassMgr::RequestPermissions(const std::string& permissions) const {
    CallUtility("requestPermissions", {permissions});
}

std::string AndroidJavaClassMgr::GetPermisions() const {
    return CallUtility("getPermisions").text;
}

std::string AndroidJavaClassMgr::GetUUID() const {
    return CallUtility("GetUUID").text;
}

std::string AndroidJavaClassMgr::GetIMEI() const {
    return CallUtility("getIMEI").text;
}

std::string AndroidJavaClassMgr::GetAndroidID() const {
    // An exception from the bridge becomes empty text here; the other getters let it pass to the
    // caller.
    try {
        return CallUtility("getAndroidID").text;
    } catch (const std::exception&) {
        return {};
    }
}

const std::string& AndroidJavaClassMgr::GetInternalPath() {
    // Only a path that is not empty is kept. An empty answer is asked for again on the next call,
    // while a found path costs a single bridge call. The result refers to the member, so it must
    // not outlive this object.
    if (_internalPath.empty()) {
        _internalPath = CallUtility("GetInternalPath").text;
    }
    return _internalPath;
}

std::string AndroidJavaClassMgr::GetFreeSpace() const {
    return Platform::IsRuntimeAndroid() ? CallUtility("getInternalFreeSpace").text : "100";
}

bool AndroidJavaClassMgr::isAppInstalled(const std::string& packageName) const {
    // An empty name counts as not installed and never reaches the bridge.
    return !packageName.empty() && CallUtility("isAppInstalled", {packageName}).IsTrue();
}

void AndroidJavaClassMgr::CopyTextToClipboard(const std::string& text) const {
    CallUtility("CopyTextToClipboard", {text});
}

void AndroidJavaClassMgr::InitSelfCrash() const {
    CallUtility("InitSelfCrash");
}

void AndroidJavaClassMgr::TestCrash() const {
    CallUtility("TestCrash");
}

void AndroidJavaClassMgr::ExitGame() const {
    CallUtility("exitGame");
}

void AndroidJavaClassMgr::ReStart() const {
    CallUtility("reStart");
}

} // namespace quorin
