#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <utility>
#include <vector>

namespace quorin {

/// How many listener entries all signals hold together, dead or alive: a count that keeps growing
/// over hours of play is a view adding to a long-lived record's signal and never removing.
class SignalListeners {
public:
    static std::size_t Total() { return static_cast<std::size_t>(s_Count.load(std::memory_order_relaxed)); }

protected:
    static void Change(std::ptrdiff_t by) { s_Count.fetch_add(by, std::memory_order_relaxed); }

private:
    static inline std::atomic<std::ptrdiff_t> s_Count{0};
};

/// A list of listeners. It is walked as a copy, so a listener may change it or destroy its holder,
/// and a listener that throws does not keep the others from hearing.
template <class... Args>
class Signal : private SignalListeners {
public:
    Signal() = default;
    Signal(const Signal& other) : m_Listeners(other.m_Listeners) { Change(Size()); }
    Signal(Signal&& other) noexcept : m_Listeners(std::exchange(other.m_Listeners, {})) {}
    ~Signal() { Change(-Size()); }

    Signal& operator=(const Signal& other) {
        if (this != &other)
            Edit([&] { m_Listeners = other.m_Listeners; });
        return *this;
    }

    Signal& operator=(Signal&& other) noexcept {
        if (this != &other) {
            Change(-Size());
            m_Listeners = std::exchange(other.m_Listeners, {});
        }
        return *this;
    }

    /// A listener that is already on the list stays there once.
    void Add(Callback<Args...> listener) {
        Edit([&] {
            std::erase_if(m_Listeners, [](const auto& other) { return !other; });
            if (listener && std::ranges::find(m_Listeners, listener) == m_Listeners.end())
                m_Listeners.push_back(std::move(listener));
        });
    }

    template <class Owner, class Function>
    void Add(Owner&& owner, Function function) {
        Add(Callback<Args...>(std::forward<Owner>(owner), std::move(function)));
    }

    void Remove(const Callback<Args...>& listener) {
        Edit([&] { std::erase(m_Listeners, listener); });
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Callback<Args...>(owner, method));
    }

    void RemoveAllOf(const Object* owner) {
        Edit([&] {
            std::erase_if(m_Listeners,
                          [owner](const auto& listener) { return listener.GetOwner() == owner; });
        });
    }

    void Clear() {
        Edit([&] { m_Listeners.clear(); });
    }
    bool IsEmpty() const { return m_Listeners.empty(); }
    /// Whether a call would reach anyone: listeners whose owners are gone do not count.
    bool HasLiveListener() const {
        return std::ranges::any_of(m_Listeners, [](const auto& l) { return bool(l); });
    }
    std::size_t Count() const { return m_Listeners.size(); }

    void operator()(Args... args) const {
        const auto listeners = m_Listeners;
        for (const auto& listener : listeners)
            Guarded("a listener", [&] { listener(args...); });
    }

private:
    std::ptrdiff_t Size() const { return static_cast<std::ptrdiff_t>(m_Listeners.size()); }

    /// Keeps the engine-wide count with the list.
    template <class Function>
    void Edit(Function change) {
        const std::ptrdiff_t before = Size();
        change();
        Change(Size() - before);
    }

    std::vector<Callback<Args...>> m_Listeners;
};

} // namespace quorin
