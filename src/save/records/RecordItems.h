#pragma once

#include "engine/base/OrderedMap.h"
#include "save/KeyValueTools.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quorin {

// Lookups that the records share.

/// The first item whose member has this value, or null.
template <class Items, class Member, class Key>
auto* FindItem(Items& items, Member member, const Key& key) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.*member == key; });
    return found == items.end() ? nullptr : &*found;
}

/// The item at a position; null outside the list.
template <class Items>
auto* ItemAt(Items& items, int index) {
    return index >= 0 && index < std::ssize(items) ? &items[static_cast<std::size_t>(index)] : nullptr;
}

/// The values of a map, in its order.
template <class Key, class Item>
std::vector<Item*> ItemsOf(OrderedMap<Key, Item>& items) {
    std::vector<Item*> list;
    for (auto& [key, item] : items)
        list.push_back(&item);
    return list;
}

/// The item of an id, which is added with its first values if the map lacks it.
template <class Item>
Item& GetOrNewItem(OrderedMap<std::string, Item>& items, const std::string& id) {
    const auto [entry, isNew] = items.try_emplace(id);
    if (isNew)
        entry->second.ID = id;
    return entry->second;
}

/// The item of an id. One that the map lacks is taken over from the preferences, if they have it.
template <class Item>
Item* FindOrAdoptItem(OrderedMap<std::string, Item>& items, const std::string& id) {
    if (Item* item = items.Find(id))
        return item;
    auto stored = KeyValueTools::GetObject<Item>(id);
    return stored ? &(items[id] = std::move(*stored)) : nullptr;
}

/// The same, but an item that neither has is made, and noted in the preferences.
template <class Item>
Item& AdoptOrRegisterItem(OrderedMap<std::string, Item>& items, const std::string& id) {
    if (Item* item = FindOrAdoptItem(items, id))
        return *item;
    Item& item = GetOrNewItem(items, id);
    KeyValueTools::SetObject(id, item);
    return item;
}

} // namespace quorin
