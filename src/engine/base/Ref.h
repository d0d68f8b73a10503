#pragma once

#include "engine/base/Object.h"

#include <concepts>
#include <cstddef>
#include <source_location>

namespace quorin {

[[noreturn]] void ThrowEmptyRef(const std::source_location& where = std::source_location::current());

/// A weak reference: false once its object is gone, and throwing if it is followed then.
/// T may be incomplete wherever the reference is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : m_Object(object) {
        if (object)
            m_Alive = static_cast<const Object*>(object)->m_Alive;
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : m_Object(other.Get()), m_Alive(other.m_Alive) {}

    /// The object as a T, which may be an interface; empty if it is none.
    template <class U>
    static Ref Cast(U* object) {
        Ref result;
        result.m_Object = dynamic_cast<T*>(object);
        if (result.m_Object)
            result.m_Alive = dynamic_cast<const Object&>(*object).m_Alive;
        return result;
    }

    template <class U>
    Ref<U> As() const {
        return Ref<U>::Cast(Get());
    }

    /// Null once the object is gone. Do not keep the pointer beyond the current call.
    T* Get() const { return m_Object && *m_Alive ? m_Object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this)
            ThrowEmptyRef();
        return *m_Object;
    }

    void Reset() { *this = Ref(); }

    /// All empty references are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* object) const { return Get() == object; }

private:
    template <class U>
    friend class Ref;

    T* m_Object = nullptr;
    std::shared_ptr<const bool> m_Alive;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

/// A field that a template may leave unset. A plain Ref in a field list must be set.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

} // namespace quorin
