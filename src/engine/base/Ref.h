#pragma once

#include "engine/base/Object.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <source_location>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace quorin {

namespace detail {

/// A yes or no for each type that has been asked about, found by the address of its type_info: a scene
/// holds a couple of hundred classes, too many to be looked through one by one on every question.
class TypeAnswers {
public:
    static constexpr int kUnknown = -1;

    int Find(const std::type_info& type) const {
        if (m_Slots.empty())
            return kUnknown;
        for (std::size_t slot = SlotOf(type);; slot = (slot + 1) & (m_Slots.size() - 1)) {
            if (m_Slots[slot].type == &type)
                return m_Slots[slot].answer ? 1 : 0;
            if (!m_Slots[slot].type)
                return kUnknown;
        }
    }

    void Add(const std::type_info& type, bool answer) {
        // At most half full, so that a search meets an empty slot soon.
        if (2 * (m_Count + 1) > m_Slots.size())
            Grow();
        std::size_t slot = SlotOf(type);
        while (m_Slots[slot].type)
            slot = (slot + 1) & (m_Slots.size() - 1);
        m_Slots[slot] = {&type, answer};
        ++m_Count;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        bool answer = false;
    };

    std::size_t SlotOf(const std::type_info& type) const {
        // Fibonacci hashing of the address, whose low bits are alike for every type_info.
        constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ULL;
        const auto mixed = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&type)) * kGolden;
        return static_cast<std::size_t>(mixed >> 40) & (m_Slots.size() - 1);
    }

    void Grow() {
        std::vector<Slot> old =
            std::exchange(m_Slots, std::vector<Slot>(std::max<std::size_t>(16, 2 * m_Slots.size())));
        m_Count = 0;
        for (const Slot& slot : old)
            if (slot.type)
                Add(*slot.type, slot.answer);
    }

    std::vector<Slot> m_Slots;
    std::size_t m_Count = 0;
};

/// Whether an object of this exact type, seen as a U, is also a T. A failed dynamic_cast compares type names
/// all along the class's bases, and the scene asks such questions of every component of every node it walks,
/// so the answer is kept for each type that has been asked about.
template <class T, class U>
bool IsCastable(const std::type_info& type, U* object) {
    thread_local TypeAnswers known;
    if (const int answer = known.Find(type); answer != TypeAnswers::kUnknown)
        return answer != 0;
    const bool castable = dynamic_cast<T*>(object) != nullptr;
    known.Add(type, castable);
    return castable;
}

} // namespace detail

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
        if constexpr (std::is_polymorphic_v<U>)
            if (!object || !detail::IsCastable<T>(typeid(*object), object))
                return result;
        result.m_Object = dynamic_cast<T*>(object);
        if (!result.m_Object)
            return result;
        if constexpr (std::derived_from<U, Object>)
            result.m_Alive = static_cast<const Object*>(object)->m_Alive;
        else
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
