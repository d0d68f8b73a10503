/*
 * Turns hex text into a colour and back; a text written by ToHex parses to the same levels.
 */
#include "engine/base/Color.h"

#include "engine/base/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace quorin {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    const bool isShort = text.size() == 3 || text.size() == 4;
    if (!isShort && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    const std::size_t digits = isShort ? 1 : 2;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned level = 0;
        // Parsing stops at the first character that is no hex digit, so "#12g456" falls short of
        // the full width and is refused.
        if (std::from_chars(first, first + digits, level, 16).ptr != first + digits)
            return std::nullopt;
        // Dividing by the largest level makes short and long forms agree: 8/15 equals 0x88/255.
        // Without alpha digits, alpha stays 1.
        channels[i] = static_cast<float>(level) / (isShort ? 15.f : 255.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    const auto level = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
    return Format("#{:02x}{:02x}{:02x}{:02x}", level(r), level(g), level(b), level(a));
}

} // namespace quorin
