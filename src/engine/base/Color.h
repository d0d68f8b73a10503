/*
 * Holds a colour as four plain floats and calculates on all of them, alpha included. The operators
 * do not clamp, so results may leave 0 to 1; ToHex clamps when it writes.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorin {

/// Channels from 0 to 1, not premultiplied. White unless told otherwise, so that it tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Takes 0xrrggbb and ignores the top eight bits: 0xff8000 gives 1, 128/255 and 0.
    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    /// "#rrggbbaa".
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator+(Color other) const {
        return {r + other.r, g + other.g, b + other.b, a + other.a};
    }
    // Alpha is subtracted too, so the difference of two opaque colours has an alpha of 0.
    constexpr Color operator-(Color other) const { return *this + other * -1; }
    bool operator==(const Color&) const = default;
};

} // namespace quorin
