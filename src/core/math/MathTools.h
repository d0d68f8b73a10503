#pragma once

#include "core/math/RandomPicks.h"
#include "engine/base/NamedEnum.h"

#include <concepts>
#include <cstdint>
#include <map>
#include <ranges>
#include <span>
#include <string>
#include <vector>

namespace quorin {

NAMED_ENUM(MathOperator, Add = 10, Release = 20, Mul = 30, Div = 40, SetValue = 1000, Reset = 2000)

/// The thing itself, whether a list holds it by value or through a pointer.
template <typename T>
const auto& Pointee(const T& item) {
    if constexpr (requires { *item; })
        return *item;
    else
        return item;
}

/// Something with a weight, or a pointer to it.
template <typename T>
concept IProbChooseable = requires(const T& item) {
    { Pointee(item).GetPow() } -> std::convertible_to<int>;
};

/// Also names the key whose draws are counted, and that key's limit.
template <typename T>
concept IProbChooseableWithLimit = IProbChooseable<T> && requires(const T& item) {
    std::string(Pointee(item).GetKey());
    { Pointee(item).GetMax() } -> std::convertible_to<int>;
};

/// A bare weight, for a draw among things that have none of their own.
struct DefaultWeight {
    int Pow = 0;

    int GetPow() const { return Pow; }
};

/// Chance rolls, weighted draws, and arithmetic on goods counts that cannot overflow.
namespace MathTools {

/// `successRate` is a fraction: 0.25 succeeds one time in four.
bool Simulation(float successRate);

/// The index on which `roll`, from 0 to 1, falls. When it falls on none, as with weights that are all 0,
/// the last. Throws on an empty list.
std::size_t IndexByWeight(std::span<const int> weights, float roll);

/// The index of one element drawn by weight. Throws on an empty list.
template <std::ranges::random_access_range Range>
    requires IProbChooseable<std::ranges::range_value_t<Range>>
std::size_t ChooseIndexByWeight(const Range& items) {
    std::vector<int> weights;
    for (const auto& item : items)
        weights.push_back(Pointee(item).GetPow());
    return IndexByWeight(weights, RandomUnit());
}

/// One element drawn by weight. Throws on an empty list.
template <std::ranges::random_access_range Range>
const auto& ChooseDataByWeight(const Range& items [[clang::lifetimebound]]) {
    return std::ranges::begin(items)[ChooseIndexByWeight(items)];
}

/// Logs an error unless a pool of `poolSize` can give `wanted` different elements.
bool CheckPoolSuffices(std::size_t poolSize, int wanted);

/// `getCount` different elements drawn by weight. The whole pool comes back in its own order; asking for
/// more than it holds is an error and gives nothing.
template <IProbChooseable T>
std::vector<T> ChooseDataByWeight(std::vector<T> pool, int getCount) {
    if (!CheckPoolSuffices(pool.size(), getCount))
        return {};
    if (getCount == std::ssize(pool))
        return pool;
    std::vector<T> drawn;
    while (std::ssize(drawn) < getCount)
        drawn.push_back(TakeAt(pool, ChooseIndexByWeight(pool)));
    return drawn;
}

/// Draws by weight, with repeats, until there are `needCount` elements; fewer mean that the pool ran dry.
/// An element leaves the pool on the draw that finds its key at its limit, and that draw still counts: a
/// limit of N allows N + 1.
template <IProbChooseableWithLimit T>
std::vector<T> ChooseDataByWeightAndLimit(std::vector<T> pool, int needCount) {
    std::map<std::string, int> drawsByKey;
    std::vector<T> drawn;
    while (!pool.empty()) {
        const std::size_t index = ChooseIndexByWeight(pool);
        const auto& item = Pointee(pool[index]);
        const bool isSpent = drawsByKey[std::string(item.GetKey())]++ >= item.GetMax();
        drawn.push_back(isSpent ? TakeAt(pool, index) : pool[index]);
        if (std::ssize(drawn) >= needCount)
            break;
    }
    return drawn;
}

/// `needCount` different elements, all equally likely; the whole pool in order when it holds no more.
template <typename T>
std::vector<T> RandSelect(std::vector<T> pool, int needCount) {
    if (needCount >= std::ssize(pool))
        return pool;
    std::vector<T> drawn;
    while (std::ssize(drawn) < needCount)
        drawn.push_back(TakeAt(pool, RandomIndex(pool.size())));
    return drawn;
}

/// Applies `op` to `a` and `b`, signs and all. A sum or difference that would overflow is not made: `a`
/// stays. A product or quotient saturates and is rounded half to even. `Reset` gives `defaultValue`.
std::int64_t Calculate(std::int64_t a, std::int64_t b, MathOperator op, std::int64_t defaultValue = 0);
double Calculate(double a, double b, MathOperator op, double defaultValue = 0);
/// Saturates, and cuts a fraction off.
int Calculate(int a, int b, MathOperator op, int defaultValue = 0);

/// Answers for `Add` and `Release`; any other operator is an error and counts as overflowing.
bool CheckResultWillOverflow(std::int64_t a, std::int64_t b, MathOperator op);

/// Unlike `std::clamp`, takes crossed bounds: `max` wins.
constexpr std::int64_t Clamp(std::int64_t value, std::int64_t min, std::int64_t max) {
    return std::min(std::max(value, min), max);
}

} // namespace MathTools
} // namespace quorin
