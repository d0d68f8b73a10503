#pragma once

#include "core/base/Singleton.h"
#include "core/enums/HallEnums.h"
#include "guide/clock/InGameTime.h"

namespace quorin {

/// The hall's own time of day. It runs on the game clock, which the speed button does not hurry, and
/// announces every change with `OnInGameTimeChanged_NoArgs`.
class InGameTimeController : public Singleton<InGameTimeController> {
public:
    /// All zeros until the clock has been started.
    const InGameTime& Now() const { return m_Now; }

    /// Does nothing while the clock runs. A restart disposes of the clock, so that it can start again.
    void StartPassTime();
    void TimePause(bool isPause);

    /// The total is written with the player record's next save.
    void AddInGameSecond(int passSecond);
    void UpdateInGameSecond() { AddInGameSecond(0); }
    /// Also takes the count of days back to 0.
    void SetTime(InGameTimeKeySecondsEnum secondOfDay);
    /// Eight in the morning of a new day, announced with `OnInGameTimePassDay_NoArgs`.
    void SetTimeMorning();

    /// How far the time of day is through the window, from 0 to 1.
    float RateOf(InGameTimeKeySecondsEnum from, InGameTimeKeySecondsEnum to) const;
    /// Whether the time of day is in the window, both ends included.
    bool IsRateOf(InGameTimeKeySecondsEnum from, InGameTimeKeySecondsEnum to) const;

private:
    static constexpr const char* TIMER_KEY = "InGameTimeOperation_PerSecond";

    static int& NowSecondUserData();
    void Persecond();

    InGameTime m_Now;
    bool m_TimeIsPassing = false;
};

} // namespace quorin
