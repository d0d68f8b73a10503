#include "core/timers/RoutineHost.h"

namespace quorin {

void RoutineHost::AddCoroutine(const std::string& name, Routine routine) {
    // Copied: the name may belong to the routine that is about to be stopped.
    std::string key = name;
    RemoveCoroutine(key);
    const RoutineHandle started = StartRoutine(std::move(routine));
    std::erase_if(m_Coroutines, [](const auto& entry) { return entry.second.IsDone(); });
    // If the name is taken now, the routine has replaced itself in its very first step.
    if (!m_Coroutines.try_emplace(std::move(key), started).second)
        started.Stop();
}

void RoutineHost::RemoveCoroutine(const std::string& name) {
    if (const auto entry = m_Coroutines.extract(name))
        entry.mapped().Stop();
}

void RoutineHost::RemoveAllCoroutine() {
    for (const auto& [name, routine] : std::exchange(m_Coroutines, {}))
        routine.Stop();
}

Routine RoutineHost::Delay(float seconds, Callback<> action) {
    co_await WaitSeconds(seconds);
    action();
}

} // namespace quorin
