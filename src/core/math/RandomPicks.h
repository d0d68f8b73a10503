#pragma once

#include "core/math/Collections.h"

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <span>
#include <string>
#include <vector>

// Uniform draws. All come from the game's one generator, so that a seeded run repeats.

namespace quorin {

/// From [min, max); `min` when they are equal.
int RandomRange(int min, int max);
/// From [min, max].
float RandomRange(float min, float max);
/// From [0, 1].
float RandomUnit();
/// From [0, count).
std::size_t RandomIndex(std::size_t count);

/// A copy of one element; an empty value from an empty list.
template <std::ranges::random_access_range Range>
std::ranges::range_value_t<Range> GetRandElement(const Range& items) {
    if (std::ranges::empty(items))
        return {};
    return std::ranges::begin(items)[RandomIndex(std::ranges::size(items))];
}

/// Up to `count` different elements. Gives up after 50 draws, so a short list gives fewer.
template <std::ranges::random_access_range Range>
auto GetRandElement(const Range& items, int count) {
    constexpr int kMaxDraws = 50;
    std::vector<std::ranges::range_value_t<Range>> drawn;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        auto item = GetRandElement(items);
        if (std::ranges::find(drawn, item) != drawn.end())
            continue;
        drawn.push_back(std::move(item));
        if (std::ssize(drawn) == count)
            break;
    }
    return drawn;
}

/// Swaps every element with a random one. Not all orders are equally likely.
template <std::ranges::random_access_range Range>
void RandomSortList(Range& items) {
    const auto first = std::ranges::begin(items);
    const std::size_t count = std::ranges::size(items);
    for (std::size_t i = 0; i < count; ++i) {
        if (const std::size_t other = RandomIndex(count); other != i)
            std::ranges::iter_swap(first + i, first + other);
    }
}

/// An integer between two table cells, in either order; the larger is left out.
int RandStr2Int(std::span<const std::string> bounds);
/// The same whole-number draw, as a float.
float RandStr2Float(std::span<const std::string> bounds);

/// An integer from the first bound to the second, both included. Anything but two bounds is an error and
/// gives 0.
std::int64_t ToRandomValue(std::span<const std::int64_t> bounds);
std::int64_t ToRandomValue(std::span<const std::string> bounds);

} // namespace quorin
