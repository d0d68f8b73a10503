#pragma once

#include "engine/base/Callback.h"

#include <any>

namespace quorin {

/// A `Callback` of any argument list, so that listeners of different records can share a list.
class Delegate {
public:
    template <class... Args>
    Delegate(Callback<Args...> callback) : m_Callback(std::move(callback)) {
        m_IsLive = [](const Delegate& self) { return static_cast<bool>(*self.As<Args...>()); };
        m_Equals = [](const Delegate& self, const Delegate& other) {
            return other.As<Args...>() && *other.As<Args...>() == *self.As<Args...>();
        };
    }

    /// Null unless the callback takes exactly these arguments.
    template <class... Args>
    const Callback<Args...>* As() const {
        return std::any_cast<Callback<Args...>>(&m_Callback);
    }

    /// False once the callback's owner is gone.
    bool IsLive() const { return m_IsLive(*this); }
    const std::type_info& Type() const { return m_Callback.type(); }
    bool operator==(const Delegate& other) const { return m_Equals(*this, other); }

private:
    std::any m_Callback;
    bool (*m_IsLive)(const Delegate&);
    bool (*m_Equals)(const Delegate&, const Delegate&);
};

} // namespace quorin
