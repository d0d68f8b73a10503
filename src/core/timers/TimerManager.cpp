#include "core/timers/TimerManager.h"

#include "engine/scene/FrameClock.h"

#include <algorithm>
#include <ranges>

namespace quorin {
namespace {

auto EntriesWithPrefix(auto& timers, std::string_view prefix) {
    const auto first = timers.lower_bound(prefix);
    const auto hasPrefix = [&](const auto& entry) { return entry.first.starts_with(prefix); };
    return std::ranges::subrange(first, std::find_if_not(first, timers.end(), hasPrefix));
}

} // namespace

bool TimerManager::AddTimer(const std::string& key, float duration, Callback<> handler, TimerClock clock) {
    return Add(key, TIMER_MODE::NORMAL, duration, std::move(handler), clock);
}

bool TimerManager::AddTimerRepeat(const std::string& key, float duration, Callback<> handler,
                                  TimerClock clock) {
    return Add(key, TIMER_MODE::REPEAT, duration, std::move(handler), clock);
}

bool TimerManager::Add(const std::string& key, TIMER_MODE mode, float duration, Callback<> handler,
                       TimerClock clock) {
    if (key.empty() || duration < 0)
        return false;
    m_AddTimerList.insert_or_assign(key, Timer(mode, duration, std::move(handler), clock));
    return true;
}

bool TimerManager::Destroy(const std::string& key) {
    if (!IsRunning(key))
        return false;
    m_DestroyTimerList.push_back(key);
    return true;
}

void TimerManager::ClearTimerWithPrefix(std::string_view prefix) {
    for (const auto& [key, timer] : EntriesWithPrefix(m_TimerList, prefix))
        m_DestroyTimerList.push_back(key);
}

void TimerManager::BreakTimer(const std::string& key) {
    if (const auto found = m_TimerList.find(key); found != m_TimerList.end())
        found->second.Break();
}

void TimerManager::BreakTimerWithPrefix(std::string_view prefix) {
    for (auto& [key, timer] : EntriesWithPrefix(m_TimerList, prefix))
        timer.Break();
}

void TimerManager::ResumeTimer(const std::string& key) {
    if (const auto found = m_TimerList.find(key); found != m_TimerList.end())
        found->second.Resume();
}

void TimerManager::ResumeTimerWithPrefix(std::string_view prefix) {
    for (auto& [key, timer] : EntriesWithPrefix(m_TimerList, prefix))
        timer.Resume();
}

float TimerManager::GetTimerLeft(const std::string& key) const {
    const auto found = m_TimerList.find(key);
    return found == m_TimerList.end() ? 0 : found->second.TimeLeft();
}

float TimerManager::GetTimerLeftWithPrefix(std::string_view prefix) const {
    const auto entries = EntriesWithPrefix(m_TimerList, prefix);
    return entries.empty() ? 0 : entries.front().second.TimeLeft();
}

void TimerManager::OnUpdate() {
    ApplyStagedChanges();
    const float frameSeconds = FrameClock::Instance().DeltaTime();
    for (auto& [key, timer] : m_TimerList) {
        timer.Step(frameSeconds);
        if (!timer.IsDue())
            continue;
        Guarded(key, timer.Handler());
        if (timer.Mode() == TIMER_MODE::REPEAT)
            timer.Restart();
        else
            m_DestroyTimerList.push_back(key);
    }
}

void TimerManager::ApplyStagedChanges() {
    // Removals come first, so that a timer added under the key of a destroyed one survives.
    for (const std::string& key : std::exchange(m_DestroyTimerList, {}))
        m_TimerList.erase(key);
    for (auto& [key, timer] : std::exchange(m_AddTimerList, {}))
        m_TimerList.insert_or_assign(key, std::move(timer));
    std::erase_if(m_TimerList, [](const auto& entry) { return !entry.second.Handler(); });
}

} // namespace quorin
