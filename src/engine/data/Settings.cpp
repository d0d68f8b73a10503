/*
 * Keeps settings as one tree of maps, changed only by merging and searched by dotted path.
 */
#include "engine/data/Settings.h"

namespace quorin {
namespace {

void MergeSetting(Value& target, const Value& overrides) {
    // Only two maps are merged. A list, a scalar or a null inside the overrides replaces the old
    // value whole.
    if (!target.IsMap() || !overrides.IsMap()) {
        target = overrides;
        return;
    }
    for (const auto& [key, value] : overrides.AsMap()) {
        if (Value* existing = target.Find(key))
            MergeSetting(*existing, value);
        else
            target.Set(key, value);
    }
}

} // namespace

void Settings::Merge(const Value& overrides) {
    // AsMap throws for anything but a map, which keeps the root a map.
    if (!overrides.IsNull())
        MergeSetting(m_Values, overrides.AsMap());
}

void Settings::Set(std::string_view path, Value value) {
    const auto dot = path.rfind('.');
    Value map;
    // Wraps from the innermost key outwards: "hosts.time" first gives {time: value}, then {hosts:
    // {time: value}}, which is merged so that other hosts stay. Without a dot, npos + 1 wraps to 0
    // and the whole path is the key.
    map.Set(path.substr(dot + 1), std::move(value));
    if (dot == std::string_view::npos)
        Merge(map);
    else
        Set(path.substr(0, dot), std::move(map));
}

const Value* Settings::Find(std::string_view path) const {
    const auto dot = path.rfind('.');
    const Value* parent = dot == std::string_view::npos ? &m_Values : Find(path.substr(0, dot));
    return parent ? parent->Find(path.substr(dot + 1)) : nullptr;
}

} // namespace quorin
