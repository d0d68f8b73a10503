#pragma once

#include <map>
#include <string>

namespace quorin {

/// The words of the native privacy dialog.
struct PrivacyData {
    std::string Title = "title";
    std::string Content = "content";
    /// From the name of each agreement to its address.
    std::map<std::string, std::string> Protocols;
    std::string BtnText = "OK";
};

/// The app's utility class on Android, called through the native bridge, which supplies the current
/// activity. On any other platform the calls do nothing and answer empty text unless noted.
class AndroidJavaClassMgr {
public:
    static AndroidJavaClassMgr& Instance();

    std::string GetPackageName() const;
    std::string GetPackageName2() const;
    std::string GetAppVer() const;
    std::string GetAppVersionCode() const;
    bool IsDev() const;

    void ShowLoading(const std::string& title, const std::string& msg) const;
    void HideLoading() const;
    /// Answered through `MSDK::AlertCallBack`.
    void ShowAlert(const std::string& title, const std::string& msg, const std::string& oneBtn,
                   const std::string& twoBtn) const;
    /// Agreement arrives at `MSDK::PrivacyCall`.
    void ShowPrivacy(const PrivacyData& dialog) const;
    void ShowPrivacyWeb(const std::string& url) const;

    /// True off Android.
    bool IsMessageNotificationServiceOpen() const;
    void OpenNotification() const;
    void RequestPermissions(const std::string& permissions) const;
    /// Separated by commas.
    std::string GetPermisions() const;

    std::string GetUUID() const;
    std::string GetIMEI() const;
    /// Empty when the system refuses.
    std::string GetAndroidID() const;
    /// The app's internal storage folder, asked for until there is one.
    const std::string& GetInternalPath();
    /// "100" off Android.
    std::string GetFreeSpace() const;
    bool isAppInstalled(const std::string& packageName) const;
    void CopyTextToClipboard(const std::string& text) const;

    void InitSelfCrash() const;
    void TestCrash() const;
    void ExitGame() const;
    void ReStart() const;

private:
    std::string _internalPath;
};

} // namespace quorin
