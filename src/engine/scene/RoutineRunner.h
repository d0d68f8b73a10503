#pragma once

#include "engine/scene/Routine.h"

#include <vector>

namespace quorin {

/// One started routine, with the stack of those nested in it.
class RunningRoutine {
public:
    explicit RunningRoutine(Routine routine) { Push(std::move(routine)); }
    ~RunningRoutine() { Unwind(); }

    bool IsRunning() const { return !m_Stopped; }
    void Stop();
    /// Runs on to the next wait if the present one is over.
    void Poll(RoutinePhase phase);
    void Resume();

    void Push(Routine routine);
    void SetWait(Wait wait) { m_Wait = std::move(wait); }

private:
    bool HasLostAnOwner() const;
    void Step();
    void Unwind();

    std::vector<Routine> m_Stack;
    Wait m_Wait;
    bool m_Stopped = false;
    bool m_Executing = false;
};

/// Resumes all routines of the game, in the order in which they started.
class RoutineRunner {
public:
    /// Runs the first step. Game code starts routines through a host: Component::StartRoutine.
    void Start(const std::shared_ptr<RunningRoutine>& routine);
    void Run(RoutinePhase phase);
    void StopAll();
    std::size_t Count() const { return m_Routines.size(); }

private:
    std::vector<std::shared_ptr<RunningRoutine>> m_Routines;
};

} // namespace quorin
