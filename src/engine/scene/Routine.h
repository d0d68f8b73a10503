#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Wait.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace quorin {

class RunningRoutine;

/// Anything that a routine can wait for by asking once a frame: a tween, a request, a started routine.
template <class T>
concept Pollable = requires(T& thing) {
    { thing.IsDone() } -> std::convertible_to<bool>;
};

/// A function that can wait. It does nothing until it is given to Component::StartRoutine or awaited
/// by another routine. It may `co_await` a Wait, a nested Routine or anything Pollable.
///
/// Take parameters by value, and never make a capturing lambda a routine: both would dangle at the
/// first wait. A member routine of a component or other shared Object keeps that object's memory
/// valid; one of any other Object simply ends when the object is deleted.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_Handle, other.m_Handle);
        return *this;
    }
    ~Routine() {
        if (m_Handle)
            m_Handle.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(m_Handle); }

private:
    friend class RunningRoutine;

    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

class Routine::promise_type {
public:
    promise_type() = default;

    template <std::derived_from<Object> Self>
    promise_type(Self& self, const auto&...) : m_Pin(self.Pin()), m_Owner(self), m_NeedsOwner(!m_Pin) {}

    /// Suspends, and rethrows on return whatever a nested routine threw.
    struct Suspension {
        promise_type& promise;
        bool ready = false;

        bool await_ready() const { return ready; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const { promise.RethrowError(); }
    };

    Suspension await_transform(Wait wait);
    Suspension await_transform(Routine nested);

    template <Pollable T>
    Suspension await_transform(T&& thing) {
        // A temporary lives until the end of the co_await expression.
        return await_transform(WaitUntil([&thing] { return thing.IsDone(); }));
    }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { m_Error = std::current_exception(); }

private:
    friend class RunningRoutine;

    void RethrowError();

    std::shared_ptr<const Object> m_Pin;
    Ref<const Object> m_Owner;
    bool m_NeedsOwner = false;
    RunningRoutine* m_Runner = nullptr;
    std::exception_ptr m_Error;
};

/// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : m_Routine(std::move(routine)) {}

    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }
    /// Also stops what is nested in it. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> m_Routine;
};

} // namespace quorin
