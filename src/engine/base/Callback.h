#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace quorin {

/// A call to make later, skipped once its owner is gone. Calling an empty one does nothing.
///
///     Callback<int> a{this, &Shop::OnBought};        // equal to any other of this owner and method
///     Callback<int> b{this, [this](int n) { ... }};  // equal only to its own copies
///     Callback<int> c = [](int n) { ... };           // captures nothing, so it needs no owner
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Object> Owner, class Method>
        requires std::is_member_function_pointer_v<Method> && std::invocable<Method, Owner*, Args...>
    Callback(Owner* owner, Method method)
        : m_Owner(owner), m_Owned(true), m_Target(std::make_shared<MethodTarget<Method>>(owner, method)) {}

    template <std::invocable<Args...> Function>
        requires(!std::is_member_function_pointer_v<Function>)
    Callback(Ref<const Object> owner, Function function)
        : m_Owner(std::move(owner)),
          m_Owned(true),
          m_Target(std::make_shared<FunctionTarget<Function>>(std::move(function))) {}

    template <class Function>
        requires(!std::same_as<Function, Callback>) &&
                (std::is_empty_v<Function> || std::is_pointer_v<Function>) &&
                std::invocable<Function, Args...>
    Callback(Function function) : m_Target(std::make_shared<FunctionTarget<Function>>(function)) {}

    /// For a function that captures only values and Refs, never a bare pointer or reference.
    template <std::invocable<Args...> Function>
    static Callback Unowned(Function function) {
        Callback result;
        result.m_Target = std::make_shared<FunctionTarget<Function>>(std::move(function));
        return result;
    }

    /// Whether a call would reach anything.
    explicit operator bool() const { return m_Target && (!m_Owned || m_Owner); }
    const Ref<const Object>& GetOwner() const { return m_Owner; }

    void operator()(Args... args) const {
        if (!*this)
            return;
        // The call may destroy its owner or overwrite this very callback.
        const auto owner = m_Owned ? m_Owner->Pin() : nullptr;
        const auto target = m_Target;
        target->Call(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const {
        if (m_Target == other.m_Target)
            return true;
        return *this && other && m_Owner == other.m_Owner && m_Target->Equals(*other.m_Target);
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void Call(Args... args) = 0;
        virtual bool Equals(const Target& other) const = 0;
    };

    template <class Class, class Member>
    static Class* ClassOf(Member Class::*);

    template <class Method>
    struct MethodTarget final : Target {
        using Class = std::remove_pointer_t<decltype(ClassOf(Method()))>;

        MethodTarget(Class* object, Method method) : object(object), method(method) {}
        void Call(Args... args) override { (object->*method)(std::forward<Args>(args)...); }
        bool Equals(const Target& other) const override {
            const auto* same = dynamic_cast<const MethodTarget*>(&other);
            return same && same->method == method;
        }

        Class* object;
        Method method;
    };

    template <class Function>
    struct FunctionTarget final : Target {
        explicit FunctionTarget(Function function) : function(std::move(function)) {}
        void Call(Args... args) override { function(std::forward<Args>(args)...); }
        bool Equals([[maybe_unused]] const Target& other) const override {
            if constexpr (std::is_pointer_v<Function>) {
                const auto* same = dynamic_cast<const FunctionTarget*>(&other);
                return same && same->function == function;
            }
            return false;
        }

        Function function;
    };

    Ref<const Object> m_Owner;
    bool m_Owned = false;
    std::shared_ptr<Target> m_Target;
};

} // namespace quorin
