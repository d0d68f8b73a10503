/*
 * Starts the analytics and crash-report SDKs from the channel's settings record and logs a warning
 * where settings are lacking. Analytics has its own entry point, so it can start later than the
 * rest, and a flag held by the app keeps it from starting twice.
 */
#include "platform/analytics/AnalyzeInit.h"

#include "core/device/ChannelID.h"
#include "core/log/Log.h"
#include "core/native/NativeBridge.h"
#include "core/native/NativeClasses.h"
#include "core/tools/Tools.h"
#include "platform/sdk/AnalyzeAsset.h"

namespace quorin {
namespace {

struct AnalyticsStart {
    bool isInit = false;
};

void WarnUnconfigured(std::string_view what) {
    Log::w(Format("渠道 [{0}] ==={1} 未配置跳过加载", Tools::ChannelName(), what));
}

// A channel name set in the record wins. Otherwise the channel id's text is used, unless the id is
// `C_Other` or `C_None`, which do not tell channels apart; then the channel's name stands in.
std::string ReportedChannel(const AnalyzeAsset& record) {
    if (!record.TalkingDataChannel.empty())
        return record.TalkingDataChannel;
    const ChannelID id = Tools::GetChannelID();
    return id == ChannelID::C_Other || id == ChannelID::C_None ? Tools::ChannelName()
                                                               : Tools::GetChannelStr();
}

// The next two services are not part of this build; starting them only checks their settings.

void UmengInit(const AnalyzeAsset& record) {
    if (AnalyzeAsset::CheckUmeng(&record))
        WarnUnconfigured("AnalyzeAsset 中未发现 [友盟]");
}

void BeaconInit(BeaconAsset& record) {
    if (BeaconAsset::CheckBeacon(&record)) {
        record.Version = Tools::GetAppVersion();
        WarnUnconfigured("未发现 [腾讯灯塔统计]");
    }
}

void CrashReportsInit(const AnalyzeAsset& record) {
    // Development builds only log the app id, so their crashes are not reported.
    if (Tools::IsDev())
        Log::i("=== Dev模式不初始化Bugly   BuglyAppID:" + record.BuglyAppID);
    else
        CallNative(NativeClasses::kCrashReports, "init", {record.BuglyAppID});
}

} // namespace

void AnalyzeInit::Init(bool isAuthenticated) {
    // Elsewhere than on Google Play or iOS, analytics stays off until a call comes with
    // `isAuthenticated` set or `TalkingDataInit::Init` is called directly.
    if (isAuthenticated || Tools::IsGooglePlayOrIOS())
        TalkingDataInit::Init();
    const AnalyzeAsset* record = AnalyzeAsset::GetConfig();
    if (record)
        UmengInit(*record);
    if (BeaconAsset* beacon = BeaconAsset::GetConfig())
        BeaconInit(*beacon);
    if (record)
        CrashReportsInit(*record);
}

void TalkingDataInit::Init() {
    // The flag is set before the settings are read, so a call that finds no app id also counts as
    // the first.
    if (std::exchange(App::Get<AnalyticsStart>().isInit, true))
        return;
    const AnalyzeAsset* record = AnalyzeAsset::GetConfig();
    if (!record || record->TalkingDataAppId.empty()) {
        WarnUnconfigured("AnalyzeAsset 中未发现 TalkingData");
        return;
    }
    const std::string channel = ReportedChannel(*record);
    Log::i(Format("==[TalkingData]==:  Init appID:{0}     Channel:{1}", record->TalkingDataAppId, channel));
    CallNative(NativeClasses::kAnalytics, "init", {record->TalkingDataAppId, channel, ""});
}

} // namespace quorin
