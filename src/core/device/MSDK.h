#pragma once

#include <string>

#include "core/base/MonoSingleton.h"
#include "core/io/ZipHelper.h"

namespace quorin {

/// Port to the advertising and analytics kits, which `MSDK` starts and hands the back key to.
class SdkPartners {
public:
    virtual ~SdkPartners() = default;

    virtual void StartAnalytics() = 0;
    virtual void StartAds() = 0;
    /// The ad adapters decide whether the game ends.
    virtual void OnExitGame() = 0;
};

/// Port: what the back key closes before it asks to leave the game, such as the topmost popup.
class BackKeyTaker {
public:
    virtual ~BackKeyTaker() = default;

    /// True when the key was taken, even if nothing could be closed, so that it asks nothing more.
    virtual bool TakeBackKey() = 0;
};

/// The root of the in-house SDK layer, on the node "M_SDK". It lasts as long as the process, hosts
/// the layer's routines and receives the native side's answers.
class MSDK : public MonoSingleton<MSDK> {
public:
    static constexpr std::string_view kPathInHierarchy = "M_SDK";

    static std::string ChannelName();
    static bool IsHardCore();
    static bool CheckSupportASTC() { return true; }
    /// The device's language as a `MultiLanguageType` value: Chinese, Japanese or else English.
    static int GetNowLanguage();
    static void ShowWebView(const std::string& url);
    /// Starts trusted time unless it has a base already.
    static void GetServerTime();
    /// With `StartNetWorkCheck` on and no network, shows the alert whose only button quits; once.
    static void CheckAndShowNetworkError();

    /// Starts the layer; later calls do nothing.
    void Init();
    void ExitGame();
    void ShowWeb(const std::string& url);
    void UnZip(const std::string& path, const std::string& destination,
               ZipHelper::UnZipCallback onUnZipCallBack);

    // Sent by the native side, by name.
    void AlertCallBack(const std::string& button);
    void PrivacyCall(const std::string& unused);
    void UnZipCallBack(const std::string& isSuc);
    void IdafCallBack(const std::string& idfa);

    bool IsShowSplashAd = true;
    bool StartNetWorkCheck = false;
    Callback<const std::string&> OnAlertCallBack;
    Callback<> OnPrivacyCall;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void ListenToAdEvents();
    Routine WatchNetwork();
    Routine CountPlayTime();

    bool IsSdkInit = false;
    bool alertIsShow = false;
    ZipHelper::UnZipCallback OnUnZipCallBack;
};

} // namespace quorin
