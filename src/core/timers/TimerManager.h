#pragma once

#include "core/base/IManager.h"
#include "core/base/MonoSingleton.h"
#include "core/timers/Timer.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// Named timers on the game clock (or on `TimerClock::FrameSteps`), which the game speed does not affect and
/// which stand still under an advert. A timer fires at most once a frame.
///
/// Adds and removals take effect at the start of the next pass, so a handler may make either. Until then a
/// new timer is invisible to every other call here: it cannot be paused or destroyed in the frame of its
/// add. A timer goes by itself once its handler's owner is gone.
class TimerManager : public MonoSingleton<TimerManager>, public IManager {
public:
    void Init() override {}

    /// Replaces a timer of the same key. Refuses an empty key and a negative duration.
    bool AddTimer(const std::string& key, float duration, Callback<> handler,
                  TimerClock clock = TimerClock::Game);
    bool AddTimerRepeat(const std::string& key, float duration, Callback<> handler,
                        TimerClock clock = TimerClock::Game);

    /// False when no such timer is running.
    bool Destroy(const std::string& key);
    void ClearTimerWithPrefix(std::string_view prefix);
    void DestroyAll() { ClearTimerWithPrefix(""); }

    void BreakTimer(const std::string& key);
    void BreakTimerWithPrefix(std::string_view prefix);
    void ResumeTimer(const std::string& key);
    void ResumeTimerWithPrefix(std::string_view prefix);

    /// A paused timer counts as running.
    bool IsRunning(const std::string& key) const { return m_TimerList.contains(key); }
    /// 0 when there is no such timer.
    float GetTimerLeft(const std::string& key) const;
    float GetTimerLeftWithPrefix(std::string_view prefix) const;
    int Count() const { return static_cast<int>(m_TimerList.size()); }

private:
    /// Sorted, so that the keys that share a prefix lie together.
    using Timers = std::map<std::string, Timer, std::less<>>;

    void OnUpdate() override;
    bool Add(const std::string& key, TIMER_MODE mode, float duration, Callback<> handler, TimerClock clock);
    void ApplyStagedChanges();

    Timers m_TimerList;
    Timers m_AddTimerList;
    std::vector<std::string> m_DestroyTimerList;
};

} // namespace quorin
