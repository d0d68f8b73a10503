/*
 * Looks up component classes by name or type and button actions by name, all in one shared
 * registry. FieldsOf also collects a component's fields from every registered class that it is an
 * instance of, and remembers per type which classes those are.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/base/App.h"

namespace quorin {
namespace {

/// For each class met so far, the registered classes whose fields it has.
struct FieldLineages {
    std::unordered_map<const ComponentType*, std::vector<const ComponentClass*>> byType;
};

} // namespace

ComponentRegistry& ComponentRegistry::Shared() {
    // Built on first use, so registrations made by static objects in other source files find it
    // ready, whatever order those run in.
    static ComponentRegistry registry;
    return registry;
}

bool ComponentRegistry::Add(const ComponentClass& entry) {
    const auto [place, added] = Shared().m_Classes.emplace(entry.name, entry);
    // Entries of a std::map do not move when others are added, so this pointer stays valid. For a
    // name already taken, the first entry stays and the result is false.
    Shared().m_ByType.emplace(entry.type, &place->second);
    return added;
}

bool ComponentRegistry::AddAction(std::string_view name, ActionBinder binder) {
    return Shared().m_Actions.emplace(name, binder).second;
}

const ComponentClass* ComponentRegistry::Find(std::string_view name) {
    const auto place = Shared().m_Classes.find(name);
    return place == Shared().m_Classes.end() ? nullptr : &place->second;
}

const ComponentClass* ComponentRegistry::Find(const ComponentType& type) {
    const auto place = Shared().m_ByType.find(&type);
    return place == Shared().m_ByType.end() ? nullptr : place->second;
}

ComponentRegistry::ActionBinder ComponentRegistry::FindAction(std::string_view name) {
    const auto place = Shared().m_Actions.find(name);
    return place == Shared().m_Actions.end() ? nullptr : place->second;
}

std::vector<BoundField> ComponentRegistry::FieldsOf(Component& component) {
    const auto [lineage, isNew] = App::Get<FieldLineages>().byType.try_emplace(&component.GetType());
    // The tests run once per type, and an empty result is remembered too. The map is sorted, so
    // fields come in the order of class names, not from base to derived.
    if (isNew)
        for (const auto& [name, entry] : Shared().m_Classes)
            if (entry.isInstance && entry.isInstance(component))
                lineage->second.push_back(&entry);

    std::vector<BoundField> fields;
    for (const ComponentClass* entry : lineage->second)
        entry->listFields(component, fields);
    return fields;
}

} // namespace quorin
