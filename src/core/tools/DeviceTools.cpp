#include "core/device/AndroidJavaClassMgr.h"
#include "core/device/MSDK.h"
#include "core/device/Platform.h"
#include "core/io/FileUtil.h"
#include "core/log/Log.h"
#include "core/native/NativeBridge.h"
#include "core/native/NativeClasses.h"
#include "core/text/Conversions.h"
#include "core/tools/PlayerIdentity.h"
#include "core/tools/Tools.h"
#include "engine/host/Device.h"
#include "engine/storage/Preferences.h"

namespace quorin::Tools {
namespace {

constexpr std::string_view kDeviceIdKey = "morvane_device";
constexpr const char* kDeviceIdFile = "device";
constexpr int kDeviceIdSeedLength = 24;

/// What the native side is asked for only once.
struct DeviceFacts {
    std::string AppVersion;
    std::string AppVersionCode;
    std::string permisions;
    std::string IOSADFA;
};

AndroidJavaClassMgr& Native() {
    return AndroidJavaClassMgr::Instance();
}

/// The copy in the data folder, then the one in the app's internal storage where there is any.
std::vector<std::string> DeviceIdFiles() {
    std::vector<std::string> files{FileUtil::DataFolder() + "/" + kDeviceIdFile};
    if (const std::string& folder = Native().GetInternalPath(); !folder.empty())
        files.push_back(folder + "/" + kDeviceIdFile);
    return files;
}

std::string ReadDeviceIdFile() {
    for (const std::string& file : DeviceIdFiles())
        if (std::string id = FileUtil::ReadFileByPath(file); !id.empty())
            return id;
    return {};
}

} // namespace

std::string GetAppVersion() {
    std::string& version = App::Get<DeviceFacts>().AppVersion;
    if (version.empty())
        version = Native().GetAppVer();
    return version;
}

std::string GetAppVersionCode() {
    std::string& code = App::Get<DeviceFacts>().AppVersionCode;
    if (code.empty())
        code = Native().GetAppVersionCode();
    return code;
}

std::string GetPermisions() {
    std::string& permissions = App::Get<DeviceFacts>().permisions;
    if (permissions.empty()) {
        permissions = Native().GetPermisions();
        Log::i("GetPermisions", permissions);
    }
    return permissions;
}

std::string& IOSADFA() {
    return App::Get<DeviceFacts>().IOSADFA;
}

bool IsChinese() {
    return App::Get<Device>().IsChinese();
}

std::string GetPlatformName() {
    return EnumName(Platform::Runtime());
}

std::string GetTkID() {
    return md5(CallNative(NativeClasses::kAnalytics, "getDeviceId").text);
}

std::string GetDeviceID() {
    Preferences& preferences = App::Get<Preferences>();
    std::string id = preferences.GetString(kDeviceIdKey);
    const std::string fileId = ReadDeviceIdFile();
    if (!id.empty() && id == fileId)
        return id;
    if (id.empty() || !fileId.empty()) {
        id = md5(RandomString(kDeviceIdSeedLength, true));
        preferences.SetString(kDeviceIdKey, id);
    }
    for (const std::string& file : DeviceIdFiles())
        FileUtil::WriteFileByPath(file, id);
    return id;
}

std::string GetIdfa() {
    return Native().GetUUID();
}

int GameTotalTime() {
    const PlayerIdentity* identity = App::Find<PlayerIdentity>();
    return identity ? identity->GameTotalTime() : 0;
}

int GetDiskFreeSpace() {
    return ToInt(Native().GetFreeSpace());
}

void RequestPermissions(const std::string& permissions) {
    if (!permissions.empty())
        Native().RequestPermissions(permissions);
}

bool IsNotificationOpen() {
    return Native().IsMessageNotificationServiceOpen();
}

void OpenNotificationSetting() {
    Native().OpenNotification();
}

void CopyToClipboard(const std::string& input) {
    Native().CopyTextToClipboard(input);
}

bool isAppInstalled(const std::string& packageName) {
    const bool isInstalled = Native().isAppInstalled(packageName);
    LogInfo("{0}{1}", isInstalled ? "安装了" : "未安装", packageName);
    return isInstalled;
}

void InitSelfCrash() {
    Native().InitSelfCrash();
}

void TestCrash() {
    Native().TestCrash();
}

void ExitGame() {
    Native().ExitGame();
}

void ReStart() {
    Native().ReStart();
}

void ShowNativeAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                     const std::string& sTwoBtn, Callback<> btnOneCall, Callback<> btnTwoCall) {
    MSDK::Instance().OnAlertCallBack =
        Callback<const std::string&>::Unowned([btnOneCall, btnTwoCall](const std::string& button) {
            if (button == "1")
                btnOneCall();
            else if (button == "2")
                btnTwoCall();
        });
    Native().ShowAlert(sTitle, sMsg, sOneBtn, sTwoBtn);
}

} // namespace quorin::Tools
