#pragma once

#include <cstdint>

namespace quorin {

/// A seedable generator (SplitMix64) that gives the same numbers on every machine.
/// The game's own is App::Get<Random>(), for the main thread only.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_State(seed) {}

    std::uint64_t Next();
    /// From 0 up to, but not including, 1.
    double NextDouble();
    /// From min up to, but not including, max; min if the range is empty.
    int Range(int min, int max);
    std::int64_t Range(std::int64_t min, std::int64_t max);
    /// From min to max, both included.
    float Range(float min, float max);

private:
    std::uint64_t m_State;
};

} // namespace quorin
