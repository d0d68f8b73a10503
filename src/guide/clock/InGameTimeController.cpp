/*
 * Advances the saved count of in-game seconds and keeps `m_Now` as its split-up copy. Each timer
 * tick adds the configured number of game seconds. Ticks, refreshes and jumps in time all pass
 * through AddInGameSecond, which updates save and copy before it broadcasts, so listeners read the
 * new time.
 */
#include "guide/clock/InGameTimeController.h"

#include "config/settings/GameSettings.h"
#include "core/events/MEventCentre.h"
#include "core/timers/TimerManager.h"
#include "engine/base/Log.h"
#include "save/GameDataManager.h"
#include "save/records/profile/UserDataModel.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace quorin {

namespace {

// The start must lie strictly before the end, so a window across midnight is refused and has to be
// asked for as two. This also keeps RateOf from dividing by zero.
bool CheckTimeWindow(InGameTimeKeySecondsEnum from, InGameTimeKeySecondsEnum to) {
    if (from >= to)
        LogError("InGameTime RateOf 时间参数异常");
    return from < to;
}

} // namespace

void InGameTimeController::StartPassTime() {
    if (std::exchange(m_TimeIsPassing, true))
        return;
    // Adding nothing loads the saved total into `m_Now` and tells the listeners before the first
    // tick.
    UpdateInGameSecond();
    TimerManager::Instance().AddTimerRepeat(TIMER_KEY, 1, {this, &InGameTimeController::Persecond});
}

void InGameTimeController::TimePause(bool isPause) {
    if (isPause)
        TimerManager::Instance().BreakTimer(TIMER_KEY);
    else
        TimerManager::Instance().ResumeTimer(TIMER_KEY);
}

void InGameTimeController::AddInGameSecond(int passSecond) {
    // Summed in 64 bits because an int could overflow. With 2147483600 saved and 100 added, the
    // sum no longer fits, and the remainder of 86400 leaves 11700, a quarter past three on day 0.
    std::int64_t total = std::int64_t{NowSecondUserData()} + passSecond;
    // When the counter is full the days start over; the time of day goes on undisturbed.
    if (!std::in_range<int>(total))
        total %= InGameTime::kSecondsPerDay;
    NowSecondUserData() = static_cast<int>(total);
    m_Now = InGameTime::Convert(NowSecondUserData());
    MEventCentre::Broadcast(MEventType::OnInGameTimeChanged_NoArgs);
}

void InGameTimeController::SetTime(InGameTimeKeySecondsEnum secondOfDay) {
    NowSecondUserData() = static_cast<int>(secondOfDay);
    UpdateInGameSecond();
}

void InGameTimeController::SetTimeMorning() {
    SetTime(InGameTimeKeySecondsEnum::Second_Morning);
    // Sent after SetTime's own broadcast, so the clock already shows the morning.
    MEventCentre::Broadcast(MEventType::OnInGameTimePassDay_NoArgs);
}

float InGameTimeController::RateOf(InGameTimeKeySecondsEnum from, InGameTimeKeySecondsEnum to) const {
    if (!CheckTimeWindow(from, to))
        return 0;
    // Negative before the window and larger than its length after it, which the clamp turns into 0
    // and 1. In a window from 28800 to 36000, the second 30600 gives 1800 / 7200 = 0.25.
    const int passed = m_Now.SecondOfDay() - static_cast<int>(from);
    const int length = static_cast<int>(to) - static_cast<int>(from);
    return std::clamp(static_cast<float>(passed) / static_cast<float>(length), 0.0f, 1.0f);
}

bool InGameTimeController::IsRateOf(InGameTimeKeySecondsEnum from, InGameTimeKeySecondsEnum to) const {
    const int now = m_Now.SecondOfDay();
    return CheckTimeWindow(from, to) && static_cast<int>(from) <= now && now <= static_cast<int>(to);
}

int& InGameTimeController::NowSecondUserData() {
    return GameDataManager::UserDataModel().InGameSecondOfDay;
}

void InGameTimeController::Persecond() {
    AddInGameSecond(GameDataManager::GameSetting().InGameTimeConvertMul);
}

} // namespace quorin
