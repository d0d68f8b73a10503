/*
 * Logs the reminders it is given, keeps on/off flags as text in the temporary user data, and
 * passes taps on notifications to the statistics. It also opens the notification popup and
 * switches the red dots that go with it.
 */
#include "guide/notifications/MLocalNotificationManager.h"

#include "config/missions/LocalNotificationCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/native/NativeMessages.h"
#include "core/redpoint/RedPointManager.h"
#include "core/text/Conversions.h"
#include "engine/base/Log.h"
#include "platform/analytics/MStatistics.h"
#include "save/GameDataManager.h"
#include "save/records/profile/TempUserData.h"
#include "ui/popups/PopManager.h"

namespace quorin {

void MLocalNotificationManager::Init() {
    // The message brings the notification's id as text, hence the conversion.
    App::Get<NativeMessages>().Listen("LocalNotification", "OnClick",
                                      {this, [](const std::string& id) { OnClickNotification(ToInt(id)); }});
}

void MLocalNotificationManager::OnClickNotification(int id) {
    MStatistics::OnClickNotification(id);
}

bool MLocalNotificationManager::GetLocalData(std::string_view key) {
    // Any text that is not empty counts as on, so even "0" would read as set.
    return !GameDataManager::TempUserData().Get(key).empty();
}

void MLocalNotificationManager::SetLocalData(const std::string& key, bool isOn) {
    GameDataManager::TempUserData().Set(key, isOn ? "1" : "");
}

void MLocalNotificationManager::OpenNotificationPop() {
    LogInfo("==通知-OpenNotificationPop");
    PopManager::Instance().Open(PopName::Pop_OpenNotification);
}

void MLocalNotificationManager::OpenNotificationPop2() {
    // Both entries open the same popup; only the log line tells them apart.
    LogInfo("==通知-OpenNotificationPop2");
    PopManager::Instance().Open(PopName::Pop_OpenNotification);
}

void MLocalNotificationManager::SetAllRedPoint(bool isOn) {
    // Both groups are switched together, so that they agree.
    for (const RedPointGroup group : {RedPointGroup::FloatTag, RedPointGroup::LocalNotificationClick})
        RedPointManager::Instance().Boradcast(group, RedPointManager::CONDITION_ANY, isOn);
}

void MLocalNotificationManager::Add(std::string_view configID, std::optional<int> delay) {
    // The result of the lookup needs no test here, because the other overload ignores a null row.
    Add(GameDataManager::LocalNotificationCfgs().FindConfig(configID), delay);
}

void MLocalNotificationManager::Add(const LocalNotificationCfg* row, std::optional<int> delay) {
    // Only an absent delay falls back to the row's own. A delay of -1 is a value like any other
    // and is logged as it is.
    if (row)
        LLog::i("通知", Format("{0} s: {1} {2}", delay.value_or(row->Delay), ToLanguage(row->Title),
                               ToLanguage(row->Content)));
}

} // namespace quorin
