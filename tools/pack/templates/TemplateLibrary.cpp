/*
 * Stores templates as written and flattens them on demand, keeping each result. Flatten starts
 * from an empty map and lets OverrideNode lay the base's flat form and then the template's own
 * changes over it; children go through OverrideChild, which leads back to OverrideNode. A child
 * may extend a template too, so flattening one template can flatten others on the way.
 */
#include "pack/templates/TemplateLibrary.h"

#include "engine/base/Format.h"

#include <algorithm>

namespace quorin {
namespace {

bool IsRemoval(const Value& value) {
    return value.IsString() && value.AsString() == "remove";
}

Value::Map::iterator FindInherited(Value::Map& map, const std::string& key, const Value& blamed) {
    const auto found = std::ranges::find(map, key, &Value::Map::value_type::first);
    if (found == map.end())
        throw DataError(blamed, Format("there is no \"{}\" here", key));
    return found;
}

Value& FindOrAddMap(Value& parent, const std::string& key) {
    Value* existing = parent.Find(key);
    return existing ? *existing : parent.Set(key, Value::Map());
}

/// Maps are merged key by key; anything else, a list too, is replaced.
void MergeValue(Value& target, const Value& changes) {
    if (!target.IsMap() || !changes.IsMap()) {
        target = changes;
        return;
    }
    // A map {a: 1, b: 2} changed by {b: 3, c: 4} becomes {a: 1, b: 3, c: 4}. A new key starts as
    // an empty map, which a plain value then replaces.
    target.origin = changes.origin;
    for (const auto& [key, value] : changes.AsMap())
        MergeValue(FindOrAddMap(target, key), value);
}

void MoveChild(Value::Map& children, const std::string& name, const Value& sibling, bool isAfter) {
    const auto from = FindInherited(children, name, sibling);
    auto child = std::move(*from);
    children.erase(from);
    // The sibling is looked up after the erase, since that shifts positions: moving a after b in
    // a, b, c leaves b, c and then gives b, a, c. A child that names itself as sibling is no
    // longer found and throws.
    children.insert(FindInherited(children, sibling.ToText(), sibling) + (isAfter ? 1 : 0), std::move(child));
}

} // namespace

const Value* TemplateLibrary::TryAdd(const std::string& name, Value source) {
    const auto [entry, isNew] = m_Sources.try_emplace(name, std::move(source));
    return isNew ? nullptr : &entry->second;
}

const Value& TemplateLibrary::Flatten(const std::string& name) {
    if (const auto known = m_Flat.find(name); known != m_Flat.end())
        return known->second;

    const Value& source = m_Sources.at(name);
    // A name still in the set is being flattened further up the call chain, as when a extends b
    // and b extends a. This throw stays outside the try, so the entry is cleared by the call that
    // made it.
    if (!m_BeingFlattened.insert(name).second)
        throw DataError(source, Format("\"{}\" extends or holds itself", name));
    Value flat = Value::Map();
    try {
        OverrideNode(flat, source);
    } catch (const DataError&) {
        // A name left behind would make the next Flatten of this template report a loop instead of
        // its real fault.
        m_BeingFlattened.erase(name);
        throw;
    }
    m_BeingFlattened.erase(name);
    // Entries of a std::map stay put as it grows, so references handed out earlier remain valid.
    return m_Flat[name] = std::move(flat);
}

const Value& TemplateLibrary::FlattenBase(const Value& name) {
    if (!m_Sources.contains(name.AsString()))
        throw DataError(name, Format("unknown template \"{}\"", name.AsString()));
    return Flatten(name.AsString());
}

void TemplateLibrary::OverrideNode(Value& node, const Value& changes) {
    // The base goes first so that the node's own keys win over it.
    if (const Value* base = changes.Find("extends"))
        OverrideNode(node, FlattenBase(*base));
    node.origin = changes.origin;
    if (changes.IsNull())
        return;

    for (const auto& [key, value] : changes.AsMap()) {
        const bool isComponent = std::isupper(static_cast<unsigned char>(key[0])) != 0;
        if (key == "children") {
            for (const auto& [path, child] : value.AsMap())
                OverrideChild(node, path, child);
        } else if (isComponent && IsRemoval(value)) {
            node.AsMap().erase(FindInherited(node.AsMap(), key, value));
        } else if (isComponent && value.IsNull()) {
            // A component named without data is added empty, or keeps what it inherited; merging
            // the null would wipe that out.
            FindOrAddMap(node, key).origin = value.origin;
        } else if (key != "extends" && key != "before" && key != "after") {
            MergeValue(FindOrAddMap(node, key), value);
        }
    }
}

void TemplateLibrary::OverrideChild(Value& parent, const std::string& path, const Value& changes) {
    Value& children = FindOrAddMap(parent, "children");
    if (const std::size_t slash = path.find('/'); slash != std::string::npos) {
        // Parents on a path must exist already: "a/b" looks up a, then handles b among its
        // children.
        Value& next = FindInherited(children.AsMap(), path.substr(0, slash), changes)->second;
        OverrideChild(next, path.substr(slash + 1), changes);
        return;
    }
    if (IsRemoval(changes)) {
        children.AsMap().erase(FindInherited(children.AsMap(), path, changes));
        return;
    }
    // The child has to be in the map before it can be moved. With both `before` and `after`, the
    // latter decides, as it is applied last.
    OverrideNode(FindOrAddMap(children, path), changes);
    if (const Value* sibling = changes.Find("before"))
        MoveChild(children.AsMap(), path, *sibling, false);
    if (const Value* sibling = changes.Find("after"))
        MoveChild(children.AsMap(), path, *sibling, true);
}

} // namespace quorin
