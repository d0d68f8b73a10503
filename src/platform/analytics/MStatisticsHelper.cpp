/*
 * Passes the game's reports on to AnalyticsGA, to the conversion trackers, or to both. Levels and
 * events go to both kinds, missions to AnalyticsGA alone, and ad charges to BDTrackAdapter alone.
 * Only the level is remembered in the save, which keeps it from being sent twice.
 */
#include "platform/analytics/MStatisticsHelper.h"

#include "core/native/NativeBridge.h"
#include "core/native/NativeClasses.h"
#include "core/time/TrustedTime.h"
#include "engine/base/App.h"
#include "engine/base/Random.h"
#include "platform/analytics/AnalyticsGA.h"
#include "platform/analytics/ConversionTracking.h"
#include "save/GameDataManager.h"
#include "save/records/profile/TempUserData.h"

namespace quorin::MStatisticsHelper {
namespace {

constexpr const char* kLevelCacheKey = "TD_LevelCache";
constexpr int kRequestNumberLimit = 100'000;

std::string MarketingId(const std::string& id) {
    constexpr std::pair<std::string_view, const char*> kLatinIds[] = {
        {"看广告得奖励", "qr_lookAd"},
        {"存档异常", "qr_archiveAbnormal"},
        {"服务器时间异常", "qr_timeError"},
        {"开启通知", "qr_enableNoti"},
        {"通过通知进入游戏", "qr_enterFromNoti"}};
    for (const auto& [original, latin] : kLatinIds)
        if (id == original)
            return latin;
    // An id without a Latin name is passed on as it came.
    return id;
}

} // namespace

void TD_Level(int level) {
    TempUserData& flags = GameDataManager::TempUserData();
    // With 4 saved, 3 and 4 are dropped; 6 is sent and saved, after which 5 is dropped too.
    if (flags.GetInt(kLevelCacheKey) >= level)
        return;
    AnalyticsGA::SetLevel(level);
    BDTrackAdapter::updateLevelEventWithLevel(level);
    flags.Set(kLevelCacheKey, level);
}

void TD_Event(const std::string& id, const std::string& key, const std::string& value) {
    AnalyticsGA::SendToSdk(id, {{key, value}});
    // The tracker may be absent, and then only AnalyticsGA gets the event. It is given Latin keys:
    // 触发方式 becomes chufafangshi and any other key becomes reason.
    if (GDTAdsMgr* tracker = App::Find<GDTAdsMgr>())
        tracker->OnEvent(MarketingId(id), {{key == "触发方式" ? "chufafangshi" : "reason", value}});
}

void TD_Event(const std::string& id, const std::string& key, int64_t value) {
    TD_Event(id, key, std::to_string(value));
}

void TD_Mission_Begin(const std::string& missionID) {
    AnalyticsGA::OnBegin(missionID);
}

void TD_Mission_Complete(const std::string& missionID) {
    AnalyticsGA::OnCompleted(missionID);
}

std::string TD_ChargeRequest() {
    // Device D at time T with draw 42 gives D-T-42; the draw helps to tell apart requests with the
    // same time stamp.
    return Format("{0}-{1}-{2}", CallNative(NativeClasses::kAnalytics, "getDeviceId").text,
                  Tools::GetNowTimeStamp(), App::Get<Random>().Range(0, kRequestNumberLimit));
}

void TD_ChargeSuccess(const std::string&, const std::string& contentID) {
    BDTrackAdapter::purchaseEvent("play_ad", "ad", contentID, 1, "IOS", 1);
}

void BDT_ChargeRequest(const std::string& contentID) {
    BDTrackAdapter::checkoutEvent("play_ad", "ad", contentID, 1, 1);
}

} // namespace quorin::MStatisticsHelper
