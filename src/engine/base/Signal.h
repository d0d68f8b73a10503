#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <vector>

namespace quorin {

/// A list of listeners. It is walked as a copy, so a listener may change it or destroy its holder,
/// and a listener that throws does not keep the others from hearing.
template <class... Args>
class Signal {
public:
    /// A listener that is already on the list stays there once.
    void Add(Callback<Args...> listener) {
        std::erase_if(m_Listeners, [](const auto& other) { return !other; });
        if (listener && std::ranges::find(m_Listeners, listener) == m_Listeners.end())
            m_Listeners.push_back(std::move(listener));
    }

    template <class Owner, class Function>
    void Add(Owner&& owner, Function function) {
        Add(Callback<Args...>(std::forward<Owner>(owner), std::move(function)));
    }

    void Remove(const Callback<Args...>& listener) { std::erase(m_Listeners, listener); }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Callback<Args...>(owner, method));
    }

    void RemoveAllOf(const Object* owner) {
        std::erase_if(m_Listeners, [owner](const auto& listener) { return listener.GetOwner() == owner; });
    }

    void Clear() { m_Listeners.clear(); }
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
    std::vector<Callback<Args...>> m_Listeners;
};

} // namespace quorin
