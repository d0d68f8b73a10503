#pragma once

#include "engine/base/Callback.h"

#include <optional>

namespace quorin {

enum class TIMER_MODE { NORMAL, REPEAT };

/// What a timer counts. Both stand still while the game clock does, as it does under an advert.
enum class TimerClock {
    /// The game clock: a period of one second lasts 60 frames.
    Game,
    /// The sum of the frames' times, taken from the period frame by frame. Float rounding makes a period
    /// of one second last 61 frames; the errand runner's check and the cloud's loading limit keep that pace.
    FrameSteps,
};

/// One period, which does not run down while it is paused.
class Timer {
public:
    Timer(TIMER_MODE mode, float duration, Callback<> handler, TimerClock clock = TimerClock::Game);

    TIMER_MODE Mode() const { return m_Mode; }
    const Callback<>& Handler() const { return m_TimerEvent; }

    /// Never below 0.
    float TimeLeft() const;
    bool IsDue() const { return !m_BreakStart && TimeLeft() <= 0; }

    /// Counts a frame of that many seconds, on `TimerClock::FrameSteps` only.
    void Step(float frameSeconds);
    void Break();
    void Resume();
    /// Begins a new period now; time past the end of the last one is not carried over.
    void Restart();

private:
    TIMER_MODE m_Mode;
    TimerClock m_Clock;
    float m_duration;
    /// On `TimerClock::FrameSteps`, what is left of the period.
    float m_StepsLeft;
    Callback<> m_TimerEvent;
    double m_StartTime;
    std::optional<double> m_BreakStart;
    double m_BreakDuration = 0;
};

} // namespace quorin
