/*
 * Decodes UTF-8 into one char32_t per code point with ICU's macro.
 */
#include "engine/text/CodePoints.h"

#include <unicode/utf8.h>

#include <cstdint>

namespace quorin {

std::u32string ToCodePoints(std::string_view utf8) {
    std::u32string characters;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    for (std::int32_t at = 0; at < length;) {
        UChar32 character = 0;
        // Moves `at` past what it read, at least one byte even in broken input, so the loop ends.
        // The two bytes C3 A9 give one U+00E9.
        U8_NEXT_OR_FFFD(bytes, at, length, character);
        characters.push_back(static_cast<char32_t>(character));
    }
    return characters;
}

} // namespace quorin
