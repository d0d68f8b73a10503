#include "core/timers/Timer.h"

#include "engine/scene/FrameClock.h"

#include <algorithm>

namespace quorin {
namespace {

double GameTime() {
    return FrameClock::Instance().Time();
}

} // namespace

Timer::Timer(TIMER_MODE mode, float duration, Callback<> handler, TimerClock clock)
    : m_Mode(mode),
      m_Clock(clock),
      m_duration(duration),
      m_StepsLeft(duration),
      m_TimerEvent(std::move(handler)),
      m_StartTime(GameTime()) {}

float Timer::TimeLeft() const {
    if (m_Clock == TimerClock::FrameSteps)
        return std::max(m_StepsLeft, 0.f);
    const double elapsed = m_BreakStart.value_or(GameTime()) - m_StartTime - m_BreakDuration;
    return std::max(m_duration - static_cast<float>(elapsed), 0.f);
}

void Timer::Step(float frameSeconds) {
    if (m_Clock == TimerClock::FrameSteps && !m_BreakStart)
        m_StepsLeft -= frameSeconds;
}

void Timer::Break() {
    if (!m_BreakStart)
        m_BreakStart = GameTime();
}

void Timer::Resume() {
    if (m_BreakStart)
        m_BreakDuration += GameTime() - *m_BreakStart;
    m_BreakStart.reset();
}

void Timer::Restart() {
    m_StartTime = GameTime();
    m_BreakDuration = 0;
    m_StepsLeft = m_duration;
}

} // namespace quorin
