#include "save/records/daily/BaseDailyUserDatas.h"

#include "core/events/MEventCentre.h"
#include "core/log/LLog.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/time/TimeHelper.h"

namespace quorin {

void BaseDailyUserDatas::InitCheckPassDayAfterGameReady() {
    if (nextDayStamp == 0) {
        nextDayStamp = TimeHelper::GetServerTime_Next24();
        OnFirstInit();
        GameDataManager::DailyUserData().SaveData();
    }
    CheckPassDay();
}

void BaseDailyUserDatas::CheckPassDay() {
    const auto now = GameDataManager::GetServerTimeStamp();
    if (!now)
        return;
    const std::int64_t next = TimeHelper::GetServerTime_Next24();
    if (nextDayStamp > next) {
        // Only a damaged save holds a boundary beyond the coming one, and it would hold the day back for
        // years.
        LLog::w("下一天功能",
                Format("当前'下一天时间戳 {0}' 小于等于本地储存的'下一天时间戳 {1}'", next, nextDayStamp));
        nextDayStamp = next;
        GameDataManager::DailyUserData().SaveData();
        return;
    }
    // A boundary that a damaged save holds from before the game existed has passed like any other.
    if (*now <= nextDayStamp)
        return;
    nextDayStamp = next;
    OnPassDay();
    GameDataManager::DailyUserData().SaveData();
    AnnounceReset();
}

void BaseDailyUserDatas::AnnounceReset() {
    MEventCentre::Broadcast(MEventType::OnDailyMissionReset, OnDailyMissionResetArgs{this});
}

} // namespace quorin
