/*
 * Steps a 64-bit state and scrambles it into a number, which the other methods scale to their
 * ranges.
 */
#include "engine/base/Random.h"

#include <cmath>

namespace quorin {

std::uint64_t Random::Next() {
    std::uint64_t bits = m_State += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

double Random::NextDouble() {
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

int Random::Range(int min, int max) {
    return static_cast<int>(Range(std::int64_t{min}, std::int64_t{max}));
}

std::int64_t Random::Range(std::int64_t min, std::int64_t max) {
    if (max <= min)
        return min;
    // Unsigned, because the width of a range can exceed what a signed number holds.
    const auto low = static_cast<std::uint64_t>(min);
    // Wrap-around cancels out: from -3 to 2 the width is 5, and a remainder of 4 gives 1.
    return static_cast<std::int64_t>(low + Next() % (static_cast<std::uint64_t>(max) - low));
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, static_cast<float>(NextDouble()));
}

} // namespace quorin
