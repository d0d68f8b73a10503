/*
 * Starts the SDK layer and then keeps it running. `Init` sets up the device, timers, trusted time,
 * partner kits and logging once. Apart from that, the node's own life cycle registers the native
 * callbacks, starts two endless routines for the network check and the play time, and polls the
 * back key every frame. Native answers arrive by name and are passed on to callbacks, preferences
 * or events. The partner kits, the back key taker and the player's identity are optional and
 * looked up at each use.
 */
#include "core/device/MSDK.h"

#include "core/device/AndroidJavaClassMgr.h"
#include "core/device/ChannelID.h"
#include "core/events/EventCenter.h"
#include "core/language/LanguageText.h"
#include "core/log/Log.h"
#include "core/native/NativeMessages.h"
#include "core/net/NetworkTransport.h"
#include "core/time/GetServerTime.h"
#include "core/timers/DelayCallAction.h"
#include "core/timers/MainDispatcher.h"
#include "core/tools/PlayerIdentity.h"
#include "core/tools/Tools.h"
#include "engine/host/Device.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"

namespace quorin {
namespace {

constexpr int kSdkFrameRate = 60;
constexpr float kCrashCaptureDelay = 0.5f;
constexpr float kNetworkCheckSeconds = 3;
constexpr int kPlayTimeInterval = 5;

struct AlertTexts {
    const char* title;
    const char* message;
    const char* button;
};

/// In the device's language, and not from the text tables: it may be needed before they are loaded.
AlertTexts OfflineAlertTexts() {
    // `GetNowLanguage` yields only three values, so every language but Chinese and Japanese takes
    // the English texts.
    switch (static_cast<MultiLanguageType>(MSDK::GetNowLanguage())) {
    case MultiLanguageType::Chinese:
        return {"网络错误",
                "请打开网络后重启游戏，独立游戏不易，广告是我们唯一的收入来源，还请支持与理解，谢谢！",
                "退出游戏"};
    case MultiLanguageType::Japanese:
        return {"ネットワークエラー",
                "ネットを開けってゲームを再開してください、ゲームの開発をサポートしてありがとうございます。",
                "クローズ"};
    default:
        return {"Network error",
                "Please enable network and try again, indie game development is not easy, please understand "
                "and support us!",
                "Exit"};
    }
}

std::string PayloadText(const std::any& payload) {
    // The pointer form of `any_cast` gives null for another type instead of throwing. The type
    // must be exactly `std::string`; a payload holding a character pointer yields empty text.
    const auto* text = std::any_cast<std::string>(&payload);
    return text ? *text : "";
}

} // namespace

std::string MSDK::ChannelName() {
    return Tools::ChannelName();
}

bool MSDK::IsHardCore() {
    return Tools::IsHardCore();
}

int MSDK::GetNowLanguage() {
    const Device& device = App::Get<Device>();
    if (device.IsChinese())
        return static_cast<int>(MultiLanguageType::Chinese);
    const bool isJapanese = device.Language() == SystemLanguage::Japanese;
    return static_cast<int>(isJapanese ? MultiLanguageType::Japanese : MultiLanguageType::English);
}

void MSDK::ShowWebView(const std::string& url) {
    AndroidJavaClassMgr::Instance().ShowPrivacyWeb(url);
}

void MSDK::GetServerTime() {
    // Before `::` the compiler looks only for types and namespaces, so this names the time class
    // and not the method around it. Zero or less means that there is no time base yet.
    if (GetServerTime::NTPServerTime() <= 0)
        GetServerTime::DataStandardTime();
}

void MSDK::CheckAndShowNetworkError() {
    MSDK& sdk = Instance();
    // The exchange must stay last: it marks the alert as shown, and the earlier conditions keep
    // that from happening while the check is off or the network is reachable.
    if (!sdk.StartNetWorkCheck || App::Get<NetworkTransport>().IsReachable() ||
        std::exchange(sdk.alertIsShow, true))
        return;
    const AlertTexts texts = OfflineAlertTexts();
    Tools::ShowNativeAlert(texts.title, texts.message, texts.button, "",
                           [] { App::Get<Device>().RequestQuit(); });
}

void MSDK::Init() {
    // The flag is set before the work begins, so even a call made during the start returns at
    // once.
    if (std::exchange(IsSdkInit, true))
        return;
    LogInfo("===MSDK init");
    App::Get<Device>().SetTargetFrameRate(kSdkFrameRate);
    MainDispatcher::Initialize();
    App::Get<Device>().KeepScreenAwake();
    DelayCallAction& delayedCalls = DelayCallAction::Instance();
    GetServerTime();
    // The kits are optional; without them the rest of the start goes on.
    if (auto* partners = App::Find<SdkPartners>()) {
        partners->StartAnalytics();
        partners->StartAds();
    }

    // Asking for the channel also triggers its detection, unless it was asked for earlier.
    Log::i(
        Format("===渠道: {} --渠道ID:{}", Tools::GetChannelStr(), static_cast<int>(Tools::GetChannelID())));
    Log::w(Format("===版本:{}_{}", Tools::GetAppVersion(), Tools::GetAppVersionCode()));
    ListenToAdEvents();
    delayedCalls.DelayStart(kCrashCaptureDelay, &Tools::InitSelfCrash);
}

void MSDK::ExitGame() {
    // The partners decide what follows, so without them this call does nothing.
    if (auto* partners = App::Find<SdkPartners>())
        partners->OnExitGame();
}

void MSDK::ShowWeb(const std::string& url) {
    ShowWebView(url);
}

void MSDK::UnZip(const std::string& path, const std::string& destination,
                 ZipHelper::UnZipCallback onUnZipCallBack) {
    // Kept in the member because the native answer in `UnZipCallBack` carries only a result and
    // calls whatever is stored here. A further `UnZip` replaces it.
    OnUnZipCallBack = std::move(onUnZipCallBack);
    ZipHelper::AsyncUnZip(path, destination, OnUnZipCallBack);
}

void MSDK::AlertCallBack(const std::string& button) {
    OnAlertCallBack(button);
}

void MSDK::PrivacyCall(const std::string&) {
    LogInfo("=====同意了隐私协议========");
    // Subscribers run before the agreement is stored, so during this call the preference still has
    // its former value.
    OnPrivacyCall();
    App::Get<Preferences>().SetInt("GamePrivacyOk", 1);
}

void MSDK::UnZipCallBack(const std::string& isSuc) {
    // Only the text "1" counts as success; anything else, empty text included, is a failure.
    OnUnZipCallBack(isSuc == "1", "");
}

void MSDK::IdafCallBack(const std::string& idfa) {
    LogInfo("==IOS IDFA:{}", idfa);
    // Stored before the event goes out, so that a listener can already read it from `Tools`.
    Tools::IOSADFA() = idfa;
    EventCenter::SendEvent(EventCenterName::IDFA, idfa);
}

void MSDK::OnCreate() {
    const std::string self(kPathInHierarchy);
    NativeMessages& messages = App::Get<NativeMessages>();
    // The native side addresses these methods by node and method name, so the texts must keep its
    // spelling, "IdafCallBack" included. Renaming the C++ method alone does no harm.
    messages.Listen(self, "AlertCallBack", {this, &MSDK::AlertCallBack});
    messages.Listen(self, "PrivacyCall", {this, &MSDK::PrivacyCall});
    messages.Listen(self, "UnZipCallBack", {this, &MSDK::UnZipCallBack});
    messages.Listen(self, "IdafCallBack", {this, &MSDK::IdafCallBack});
}

void MSDK::OnStart() {
    StartRoutine(WatchNetwork());
    StartRoutine(CountPlayTime());
}

void MSDK::OnUpdate() {
    if (!App::Get<Input>().WasBackKeyReleased())
        return;
    // The taker comes first. If it reports the key as taken, the exit request is skipped; with no
    // taker, the key leads straight to `ExitGame`.
    if (auto* taker = App::Find<BackKeyTaker>(); taker && taker->TakeBackKey())
        return;
    ExitGame();
}

void MSDK::ListenToAdEvents() {
    EventCenter::AddEvent(this, EventCenterName::PlayVideoName, [](const std::any& name) {
        Log::i("MSDK====播放激励 " + PayloadText(name) + " 广告");
    });
    EventCenter::AddEvent(this, EventCenterName::PlayInterstitialName, [](const std::any& name) {
        Log::i("MSDK====播放插页 " + PayloadText(name) + " 广告");
    });
}

Routine MSDK::WatchNetwork() {
    for (;;) {
        // Waiting first puts the first check three seconds after the start. The loop goes on after
        // the alert, but the shown flag makes later rounds do nothing.
        co_await WaitSeconds(kNetworkCheckSeconds);
        CheckAndShowNetworkError();
    }
}

/// Time is counted once it has been played. Counted ahead, a visit of a second counted five, and the first
/// frame read, decrypted and wrote the identity record, which held the logo back by the cipher's set-up.
Routine MSDK::CountPlayTime() {
    for (;;) {
        co_await WaitSeconds(kPlayTimeInterval);
        // Looked up each round, so an identity that is provided later is counted from then on.
        // Only full intervals count: a visit of 12 seconds adds 5 twice, which makes 10.
        if (auto* player = App::Find<PlayerIdentity>())
            player->AddTotalTime(kPlayTimeInterval);
    }
}

} // namespace quorin
