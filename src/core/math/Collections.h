#pragma once

#include "core/log/LLog.h"
#include "engine/base/NamedEnum.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <vector>

namespace quorin {

/// A new list of what `select` makes of each element.
template <std::ranges::input_range Range, typename Selector>
auto Select(Range&& items, Selector select) {
    std::vector<std::decay_t<std::invoke_result_t<Selector, std::ranges::range_reference_t<Range>>>> selected;
    for (auto&& item : items)
        selected.push_back(std::invoke(select, item));
    return selected;
}

/// A new list of the elements that meet `condition`.
template <std::ranges::input_range Range, typename Condition>
auto Where(const Range& items, Condition condition) {
    std::vector<std::ranges::range_value_t<Range>> kept;
    std::ranges::copy_if(items, std::back_inserter(kept), condition);
    return kept;
}

/// A new list of the elements or, for a map, of its values.
template <std::ranges::input_range Range>
auto ToList(const Range& items) {
    if constexpr (requires { std::ranges::begin(items)->second; })
        return Select(items, [](const auto& entry) { return entry.second; });
    else
        return Select(items, std::identity{});
}

/// A new list of the elements as `Result`. Pointers are checked, and one to another class throws.
template <typename Result, std::ranges::input_range Range>
std::vector<Result> Cast(const Range& items) {
    return Select(items, [](const auto& item) -> Result {
        if constexpr (std::is_pointer_v<Result>)
            return item ? &dynamic_cast<std::remove_pointer_t<Result>&>(*item) : nullptr;
        else
            return static_cast<Result>(item);
    });
}

/// Appends what `make` returns until the list holds `size` elements.
template <typename T, typename Maker>
std::vector<T>& Expand(std::vector<T>& items, int size, Maker make) {
    while (std::ssize(items) < size)
        items.push_back(make());
    return items;
}

/// Cuts a list into rows of `rowLength`. With `fillLastRow`, empty values bring the last row to full length.
template <std::ranges::input_range Range>
auto CastSplit(const Range& items, int rowLength, bool fillLastRow = false) {
    std::vector<std::vector<std::ranges::range_value_t<Range>>> rows;
    for (const auto& item : items) {
        if (rows.empty() || std::ssize(rows.back()) >= rowLength)
            rows.emplace_back();
        rows.back().push_back(item);
    }
    if (fillLastRow && !rows.empty() && std::ssize(rows.back()) < rowLength)
        rows.back().resize(static_cast<std::size_t>(rowLength));
    return rows;
}

template <typename T>
T Last(const std::vector<T>& items, std::type_identity_t<T> defaultValue = {}) {
    return items.empty() ? defaultValue : items.back();
}

/// Removes the element at `index` and returns it.
template <typename T>
T TakeAt(std::vector<T>& items, std::size_t index) {
    T item = std::move(items[index]);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    return item;
}

template <typename Map, typename Key>
typename Map::mapped_type TryGetValueSafely(const Map& map, const Key& key,
                                            typename Map::mapped_type defaultValue = {}) {
    const auto found = map.find(key);
    return found == map.end() ? defaultValue : found->second;
}

/// The value under `key`, stored first from `make` when there is none.
template <typename Map, typename Key, typename Maker>
auto& TryGetOrNewDicValue(Map& map, const Key& key, Maker make) {
    if (!map.contains(key))
        map.try_emplace(key, make());
    return map.at(key);
}

/// Sorts in place by a float key. This is a Shell sort rather than `std::ranges::sort` so that equal keys
/// come out in the same order with every standard library; that order is not the one they came in.
template <std::ranges::random_access_range Range, typename GetOrder>
Range& OrderBy(Range& items, GetOrder getOrder) {
    constexpr float kTolerance = 0.000001f;
    const auto keyOf = [&](const auto& item) { return static_cast<float>(std::invoke(getOrder, item)); };
    const auto first = std::ranges::begin(items);
    const auto count = std::ranges::ssize(items);
    for (auto gap = count / 2; gap > 0; gap /= 2) {
        for (auto i = gap; i < count; ++i) {
            for (auto j = i; j >= gap && keyOf(first[j]) + kTolerance < keyOf(first[j - gap]); j -= gap)
                std::ranges::iter_swap(first + j, first + (j - gap));
        }
    }
    return items;
}

/// The first element that `value` is less than, or else the last; an empty value from an empty list.
template <typename T, typename Less = std::less<>>
T Next(const std::vector<T>& items, const std::type_identity_t<T>& value, Less isLess = {}) {
    const auto found = std::ranges::find_if(items, [&](const T& item) { return isLess(value, item); });
    return found == items.end() ? Last(items) : *found;
}

/// Where `item` belongs in a list that ascends by `getKey`: before its equals. An empty list is an error
/// and gives -1.
template <typename T, typename GetKey>
int GetIndex(const std::vector<T>& items, const std::type_identity_t<T>& item, GetKey getKey) {
    if (items.empty()) {
        LLog::e("ExtendFunc GetIndex", "orderList.Count==0");
        return -1;
    }
    const auto place = std::ranges::lower_bound(items, std::invoke(getKey, item), {}, getKey);
    return static_cast<int>(place - items.begin());
}

/// The member `steps` places (at least one) above `origin` by value; `origin` when fewer lie above it.
template <typename Enum>
Enum GetNextEnum(Enum origin, int steps = 1) {
    auto values = EnumValues<Enum>();
    std::ranges::sort(values);
    const auto found = std::ranges::find(values, origin);
    steps = std::max(steps, 1);
    return steps < values.end() - found ? found[steps] : origin;
}

} // namespace quorin
