#pragma once

#include <memory>
#include <string_view>

#include "engine/base/App.h"
#include "engine/base/Object.h"
#include "engine/data/Codec.h"

/// In a script's source file: lets graphs name the class and set its FIELDS.
#define REGISTER_STATE_SCRIPT(Class)                                                                         \
    [[maybe_unused]] static const bool kRegistered##Class = ::quorin::StateScript::Register<Class>(#Class);

namespace quorin {

class Animator;

/// Behaviour attached to one state of a graph. Every animator has its own instances, which die with it.
class StateScript : public Object {
public:
    int GetInstanceId() const { return m_InstanceId; }

    virtual void OnEnter(Animator&) {}
    /// Once a frame while the state lasts.
    virtual void OnUpdate(Animator&) {}
    /// When another state follows; not when the animator is deactivated or destroyed.
    virtual void OnExit(Animator&) {}

    /// Null for an unknown name. Throws DataError if the fields, which may be null, do not fit.
    static std::shared_ptr<StateScript> Create(std::string_view name, const Value& fields);

    template <std::derived_from<StateScript> T>
    static bool Register(std::string_view name) {
        return AddFactory(name, [](const Value& fields) -> std::shared_ptr<StateScript> {
            const auto script = std::make_shared<T>();
            if constexpr (HasFields<T>) {
                ContentContext context;
                ReadValue(fields, *script, context);
            } else if (!fields.IsNull() && !fields.AsMap().empty()) {
                throw DataError(fields, "this script has no fields");
            }
            return script;
        });
    }

private:
    using Factory = std::shared_ptr<StateScript> (*)(const Value& fields);
    static bool AddFactory(std::string_view name, Factory factory);

    int m_InstanceId = App::NextInstanceId();
};

} // namespace quorin
