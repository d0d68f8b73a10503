/*
 * Runs each started routine as a stack of coroutines: the innermost is resumed, and when it ends,
 * control and any error pass to the one that awaited it. A pass polls the current wait and, once
 * that is over, steps the stack to its next wait or its end. A stop from inside a step only sets a
 * flag; the frames are destroyed after the step returns.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace quorin {

Routine::promise_type::Suspension Routine::promise_type::await_transform(Wait wait) {
    // A condition that already holds costs no suspension. A stopped routine skips the question and
    // suspends, so that it can be unwound.
    if (wait.condition && m_Runner->IsRunning() && wait.condition())
        return {*this, true};
    m_Runner->SetWait(std::move(wait));
    return {*this};
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(Routine nested) {
    if (!nested)
        return {*this, true};
    m_Runner->Push(std::move(nested));
    return {*this};
}

void Routine::promise_type::RethrowError() {
    if (m_Error)
        std::rethrow_exception(std::exchange(m_Error, nullptr));
}

bool RoutineHandle::IsRunning() const {
    const auto routine = m_Routine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto routine = m_Routine.lock())
        routine->Stop();
}

void RunningRoutine::Push(Routine routine) {
    routine.m_Handle.promise().m_Runner = this;
    m_Stack.push_back(std::move(routine));
}

void RunningRoutine::Stop() {
    m_Stopped = true;
    if (!m_Executing)
        Unwind();
}

void RunningRoutine::Poll(RoutinePhase phase) {
    if (m_Stopped || m_Executing || phase != m_Wait.phase)
        return;
    bool isOver = false;
    // The flag keeps a stop made by the condition from destroying it mid-call. Owners are checked
    // before the condition, which may use them.
    m_Executing = true;
    if (HasLostAnOwner() || !Guarded("a routine's wait", [&] { isOver = m_Wait.IsOver(phase); }))
        m_Stopped = true;
    m_Executing = false;
    if (isOver || m_Stopped)
        Resume();
}

void RunningRoutine::Resume() {
    m_Executing = true;
    if (!Guarded("a routine", [this] { Step(); }))
        m_Stopped = true;
    m_Executing = false;
    if (m_Stopped)
        Unwind();
}

bool RunningRoutine::HasLostAnOwner() const {
    return std::ranges::any_of(m_Stack, [](const Routine& routine) {
        const auto& promise = routine.m_Handle.promise();
        return promise.m_NeedsOwner && !promise.m_Owner;
    });
}

void RunningRoutine::Step() {
    while (!m_Stopped && !HasLostAnOwner()) {
        const Routine::Handle top = m_Stack.back().m_Handle;
        top.resume();
        if (!top.done()) {
            // A changed top means that a nested routine was pushed, and it starts within this same
            // step; otherwise a later poll goes on.
            if (m_Stack.back().m_Handle == top)
                return;
            continue;
        }
        if (m_Stack.size() == 1) {
            top.promise().RethrowError();
            break;
        }
        // Popping destroys the nested frame, so its error is copied out first; the awaiting
        // routine rethrows it at its co_await.
        const std::exception_ptr error = top.promise().m_Error;
        m_Stack.pop_back();
        m_Stack.back().m_Handle.promise().m_Error = error;
    }
    m_Stopped = true;
}

void RunningRoutine::Unwind() {
    m_Wait = {};
    // Destructors of a routine's locals may come back here, so each leaves the stack before it dies.
    while (!m_Stack.empty()) {
        const Routine innermost = std::move(m_Stack.back());
        m_Stack.pop_back();
    }
}

void RoutineRunner::Start(const std::shared_ptr<RunningRoutine>& routine) {
    m_Routines.push_back(routine);
    routine->Resume();
}

void RoutineRunner::Run(RoutinePhase phase) {
    // Those started during this pass have just had their turn.
    const std::size_t count = m_Routines.size();
    for (std::size_t i = 0; i < count; ++i)
        m_Routines[i]->Poll(phase);
    std::erase_if(m_Routines, [](const auto& routine) { return !routine->IsRunning(); });
}

void RoutineRunner::StopAll() {
    // Stopping runs destructors that may start routines, so the walk uses a copy; such newcomers
    // are not stopped.
    for (const auto& routine : std::vector(m_Routines))
        routine->Stop();
}

} // namespace quorin
