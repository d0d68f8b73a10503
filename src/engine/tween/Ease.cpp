/*
 * Turns linear progress into eased progress, either by a stock formula or by a curve through keys.
 * The Curve constructor puts the keys in strictly rising time order, and the other methods rely on
 * that: Evaluate for its binary search, Chord for a divisor that is not zero.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorin {
namespace {

float EaseInBack(float t) {
    // Backs up by a tenth of the way.
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

} // namespace

float ApplyEase(Ease ease, float progress) {
    // Both ends are returned exactly, whatever the ease, so Step jumps from 0 to 1 here and not in
    // the switch.
    if (progress <= 0 || progress >= 1) {
        return progress <= 0 ? 0.0f : 1.0f;
    }
    constexpr float kPi = std::numbers::pi_v<float>;
    const float rest = 1 - progress;
    switch (ease) {
    case Ease::Linear:
        return progress;
    case Ease::InQuad:
        return progress * progress;
    case Ease::OutQuad:
        return 1 - rest * rest;
    case Ease::OutCubic:
        return 1 - rest * rest * rest;
    case Ease::OutSine:
        return std::sin(progress * kPi / 2);
    case Ease::InOutSine:
        return (1 - std::cos(progress * kPi)) / 2;
    case Ease::InBack:
        return EaseInBack(progress);
    case Ease::OutBack:
        return 1 - EaseInBack(rest);
    case Ease::Step:
        return 0;
    }
    return progress;
}

Curve::Curve(std::vector<Key> keys) : m_Keys(std::move(keys)) {
    std::ranges::sort(m_Keys, {}, &Key::time);
    // Two keys at one time would make Chord divide by zero.
    const auto repeats = std::ranges::unique(m_Keys, {}, &Key::time);
    m_Keys.erase(repeats.begin(), repeats.end());
}

float Curve::Evaluate(float time) const {
    if (m_Keys.empty()) {
        return time;
    }
    // A time that falls exactly on a key belongs to the segment that starts there. A lone key
    // never gets past the next test, so Slope has at least two keys.
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    if (next == m_Keys.begin() || next == m_Keys.end()) {
        return next == m_Keys.begin() ? m_Keys.front().value : m_Keys.back().value;
    }
    const auto index = static_cast<size_t>(next - m_Keys.begin()) - 1;
    const Key& from = m_Keys[index];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // The cubic Hermite form.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (Slope(index) * rest - Slope(index + 1) * t);
}

float Curve::Chord(size_t from) const {
    return (m_Keys[from + 1].value - m_Keys[from].value) / (m_Keys[from + 1].time - m_Keys[from].time);
}

float Curve::Slope(size_t index) const {
    if (index == 0 || index + 1 == m_Keys.size()) {
        return Chord(index == 0 ? 0 : index - 1);
    }
    // Chords of 1 and 3 give 2 * 1 * 3 / 4 = 1.5, less than their plain average of 2.
    const float before = Chord(index - 1);
    const float after = Chord(index);
    // The harmonic mean, flat at a turning point, is what rules out overshoot.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

} // namespace quorin
