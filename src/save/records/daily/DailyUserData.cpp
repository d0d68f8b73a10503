/*
 * Starts the daily parts once the game is initialised, then checks them for a new day every
 * second. Init follows a load as well as a failed one, and both of its branches lead to
 * CheckPassDayAfterGameReady, which sets up the parts and starts the repeating timer.
 */
#include "save/records/daily/DailyUserData.h"

#include "core/events/MEventCentre.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/timers/TimerManager.h"
#include "engine/base/Log.h"

#include <utility>

namespace quorin {

void DailyUserData::Init() {
    // The parts reach this record through the registry, which does not hold it during a load hook.
    if (GameLifecycle::IsGameInied())
        TimerManager::Instance().AddTimer("dailyMissionStartCheck", 0,
                                          {this, &DailyUserData::CheckPassDayAfterGameReady});
    else
        MEventCentre::AddListener(MEventType::OnGameInited_NoArgs, this,
                                  &DailyUserData::CheckPassDayAfterGameReady);
}

void DailyUserData::CheckPassDayAfterGameReady() {
    // A second call must stop here: the timer's name takes a new instance id, so it would add
    // another timer.
    if (std::exchange(m_SyncedFlag, true))
        return;
    for (BaseDailyUserDatas* part : Parts())
        Guarded("the day's start", [part] { part->InitCheckPassDayAfterGameReady(); });
    TimerManager::Instance().AddTimerRepeat(Format("{0}dailyMissionCheckPassDay", App::NextInstanceId()), 1,
                                            {this, &DailyUserData::CheckPassDay});
}

void DailyUserData::CheckPassDay() {
    for (BaseDailyUserDatas* part : Parts())
        Guarded("the day's start", [part] { part->CheckPassDay(); });
}

// A new part has to be listed here as well as in FIELDS, or it is saved but never gets its day.
std::vector<BaseDailyUserDatas*> DailyUserData::Parts() {
    return {&DailyHall_,     &DailyMission_,         &DailyESportsMatch_, &DailySponsor_,
            &DailyAllNight_, &DailySpecialCustomer_, &DailySubbranch_};
}

} // namespace quorin
