#pragma once

#include "engine/base/TypeName.h"
#include "engine/data/Codec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

/// In a component's source file: lets templates name the class and set its fields, and Clone copy it.
/// A base class that has fields is registered too, even if it is abstract.
#define REGISTER_COMPONENT(Class)                                                                            \
    [[maybe_unused]] static const bool kRegistered##Class = ::quorin::RegisterComponent<Class>(#Class);

/// Lets a template bind a button to a public method without parameters, as "Class.Method".
#define REGISTER_ACTION(Class, Method)                                                                       \
    [[maybe_unused]] static const bool kRegistered##Class##_##Method =                                       \
        ::quorin::ComponentRegistry::AddAction(#Class "." #Method, [](::quorin::Node& from) {                \
            const auto target = from.GetInParents<Class>();                                                  \
            return target ? ::quorin::Callback<>(target.Get(), &Class::Method) : ::quorin::Callback<>();     \
        });

namespace quorin {

/// In a template a reference is a node's name or the end of its path, "." or "..".
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Value& value, Ref<T>& target, ReadContext& context) {
        if (value.IsNull()) {
            target.Reset();
        } else if constexpr (std::same_as<T, Node>) {
            target = context.ResolveNode(value);
        } else {
            target = context.ResolveNode(value).Get<T>();
            if (!target)
                throw DataError(value, Format("\"{}\" has no {}", value.ToText(), TypeName<T>()));
        }
    }
};

template <class T>
struct Codec<OptionalRef<T>> : Codec<Ref<T>> {};

/// Points the references inside a copied field at the clone's own nodes and components.
template <class T>
void RemapField(T& field, const CloneMap& clones) {
    if constexpr (requires { field.template As<Object>(); }) {
        if (const auto clone = clones.find(field.template As<Object>().Get()); clone != clones.end())
            field = T::Cast(clone->second);
    } else if constexpr (HasFields<T>) {
        FieldAccess::ForEach(field, [&](const FieldName&, auto& member) { RemapField(member, clones); });
    } else if constexpr (MapContainer<T>) {
        for (auto& entry : field)
            RemapField(entry.second, clones);
    } else if constexpr (std::ranges::range<T>) {
        if constexpr (std::is_class_v<std::ranges::range_value_t<T>>)
            for (auto& item : field)
                RemapField(item, clones);
    }
}

template <class T>
inline constexpr bool kIsRequiredField = false;
template <class T>
inline constexpr bool kIsRequiredField<Ref<T>> = true;

/// One per field type, shared by all classes.
template <class T>
inline constexpr FieldType kFieldType{[](const Value& value, void* field, ReadContext& context) {
                                          ReadValue(value, *static_cast<T*>(field), context);
                                      },
                                      [](const void* source, void* field, const CloneMap& clones) {
                                          RemapField(*static_cast<T*>(field) = *static_cast<const T*>(source),
                                                     clones);
                                      },
                                      [](const void* field) {
                                          if constexpr (kIsRequiredField<T>)
                                              return !*static_cast<const T*>(field);
                                          return false;
                                      }};

template <std::derived_from<Component> T>
bool RegisterComponent(std::string_view name) {
    ComponentClass entry{name, &ComponentType::Of<T>()};
    if constexpr (std::is_default_constructible_v<T>)
        entry.create = [] { return std::shared_ptr<Component>(static_cast<Component*>(new T())); };
    if constexpr (FieldAccess::kHasOwnFields<T>) {
        entry.isInstance = [](const Component& component) {
            return dynamic_cast<const T*>(&component) != nullptr;
        };
        entry.listFields = [](Component& component, std::vector<BoundField>& fields) {
            FieldAccess::ForEach(static_cast<T&>(component), [&]<class F>(const FieldName& field, F& member) {
                fields.push_back({&field, &member, &kFieldType<F>});
            });
        };
    }
    return ComponentRegistry::Add(entry);
}

} // namespace quorin
