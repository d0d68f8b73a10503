#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace quorin {

class ReadContext;
class Value;

/// From each node and component of a subtree to its counterpart in the clone.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// What can be done with a field of one type.
struct FieldType {
    void (*read)(const Value& value, void* field, ReadContext& context);
    void (*copy)(const void* source, void* field, const CloneMap& clones);
    bool (*isMissing)(const void* field);
};

/// One field of one component.
struct BoundField {
    const FieldName* name;
    void* address;
    const FieldType* type;
};

struct ComponentClass {
    std::string_view name;
    const ComponentType* type;
    /// Null for an abstract class.
    std::shared_ptr<Component> (*create)() = nullptr;
    /// Both null for a class without a field list of its own.
    bool (*isInstance)(const Component&) = nullptr;
    void (*listFields)(Component&, std::vector<BoundField>&) = nullptr;
};

/// The component classes and button actions that templates can name. It is filled before main runs
/// (see Register.h) and only read afterwards.
class ComponentRegistry {
public:
    /// Finds the action's component on a node or above it; the result is empty if there is none.
    using ActionBinder = Callback<> (*)(Node& from);

    static bool Add(const ComponentClass& entry);
    static bool AddAction(std::string_view name, ActionBinder binder);

    static const ComponentClass* Find(std::string_view name);
    static const ComponentClass* Find(const ComponentType& type);
    static ActionBinder FindAction(std::string_view name);

    /// The fields of a component's class and of all its registered bases.
    static std::vector<BoundField> FieldsOf(Component& component);

private:
    static ComponentRegistry& Shared();

    std::map<std::string_view, ComponentClass> m_Classes;
    std::unordered_map<const ComponentType*, const ComponentClass*> m_ByType;
    std::map<std::string_view, ActionBinder> m_Actions;
};

} // namespace quorin
