/*
 * Keeps the items in a linked list, in the order they were added, and an index from each key to
 * its place in that list. Lookups go through the index and walks through the list, so a change has
 * to keep the two in step. The index can store list iterators because they stay valid while other
 * items come and go.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>

namespace quorin {

/// A map that is walked in the order of insertion. Values keep their address until they are erased.
/// It has the standard maps' vocabulary, and Find.
template <class Key, class Mapped>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<const Key, Mapped>;
    using iterator = std::list<value_type>::iterator;
    using const_iterator = std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items) {
        for (const auto& [key, value] : items)
            try_emplace(key, value);
    }
    // Copying the index would leave its iterators pointing into the other map's list, so the items
    // are added anew.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other)
            try_emplace(key, value);
    }
    // A moved list keeps its iterators valid, so the moved index still fits it.
    OrderedMap(OrderedMap&&) noexcept = default;
    // The copy is complete before this map changes, so a copy that throws leaves it as it was.
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return m_Items.begin(); }
    iterator end() { return m_Items.end(); }
    const_iterator begin() const { return m_Items.begin(); }
    const_iterator end() const { return m_Items.end(); }
    std::size_t size() const { return m_Items.size(); }
    bool empty() const { return m_Items.empty(); }

    /// The key's value, or null.
    Mapped* Find(const auto& key) { return Lookup(key); }
    const Mapped* Find(const auto& key) const { return Lookup(key); }
    bool contains(const auto& key) const { return m_Index.contains(key); }

    iterator find(const auto& key) {
        const auto entry = m_Index.find(key);
        return entry == m_Index.end() ? end() : entry->second;
    }
    const_iterator find(const auto& key) const {
        const auto entry = m_Index.find(key);
        return entry == m_Index.end() ? end() : const_iterator(entry->second);
    }

    Mapped& at(const Key& key) { return m_Index.at(key)->second; }
    const Mapped& at(const Key& key) const { return m_Index.at(key)->second; }
    // A missing key is added at the end with a value-initialised value, such as 0 for an int.
    Mapped& operator[](const Key& key) { return try_emplace(key).first->second; }

    // A key that is present keeps its value and place, and the arguments go unused. An initializer
    // list that repeats a key therefore keeps the first value.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... arguments) {
        if (const auto item = find(key); item != end())
            return {item, false};
        const auto item = m_Items.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                          std::forward_as_tuple(std::forward<Args>(arguments)...));
        m_Index.emplace(key, item);
        return {item, true};
    }

    iterator erase(iterator item) {
        // Must come first: the key belongs to the item that the next line destroys.
        m_Index.erase(item->first);
        return m_Items.erase(item);
    }
    bool erase(const Key& key) {
        const auto item = find(key);
        if (item == end())
            return false;
        erase(item);
        return true;
    }
    void clear() {
        m_Index.clear();
        m_Items.clear();
    }

    // Order counts: the same pairs added in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return m_Items == other.m_Items; }

private:
    Mapped* Lookup(const auto& key) const {
        const auto entry = m_Index.find(key);
        return entry == m_Index.end() ? nullptr : &entry->second->second;
    }

    std::list<value_type> m_Items;
    // The transparent std::less<> lets a std::string key be looked up by a string_view without
    // building a string.
    std::map<Key, iterator, std::less<>> m_Index;
};

} // namespace quorin
