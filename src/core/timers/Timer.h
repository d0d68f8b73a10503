#pragma once

#include "engine/base/Callback.h"

#include <optional>

namespace quorin {

enum class TIMER_MODE { NORMAL, REPEAT };

/// One period on the game clock, which does not run down while it is paused.
class Timer {
public:
    Timer(TIMER_MODE mode, float duration, Callback<> handler);

    TIMER_MODE Mode() const { return m_Mode; }
    const Callback<>& Handler() const { return m_TimerEvent; }

    /// Never below 0.
    float TimeLeft() const;
    bool IsDue() const { return !m_BreakStart && TimeLeft() <= 0; }

    void Break();
    void Resume();
    /// Begins a new period now; time past the end of the last one is not carried over.
    void Restart();

private:
    TIMER_MODE m_Mode;
    float m_duration;
    Callback<> m_TimerEvent;
    double m_StartTime;
    std::optional<double> m_BreakStart;
    double m_BreakDuration = 0;
};

} // namespace quorin
