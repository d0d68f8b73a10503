#pragma once

#include <cstddef>
#include <optional>

namespace quorin {

/// What the first byte of a character of more than one byte in well-formed UTF-8 asks of the rest: how many
/// bytes follow it, and the range of the first of them (the others lie in 0x80-0xBF). The ranges leave out
/// overlong forms, surrogates and code points past U+10FFFF.
struct Utf8Lead {
    std::size_t following;
    unsigned char low;
    unsigned char high;
};

/// None for a byte that begins no such character: an ASCII byte, a following byte or an overlong lead.
constexpr std::optional<Utf8Lead> FindUtf8Lead(unsigned char lead) {
    constexpr unsigned char kLow = 0x80;
    constexpr unsigned char kHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        return Utf8Lead{1, kLow, kHigh};
    if (lead >= 0xE0 && lead <= 0xEF)
        return Utf8Lead{2, lead == 0xE0 ? static_cast<unsigned char>(0xA0) : kLow,
                        lead == 0xED ? static_cast<unsigned char>(0x9F) : kHigh};
    if (lead >= 0xF0 && lead <= 0xF4)
        return Utf8Lead{3, lead == 0xF0 ? static_cast<unsigned char>(0x90) : kLow,
                        lead == 0xF4 ? static_cast<unsigned char>(0x8F) : kHigh};
    return std::nullopt;
}

} // namespace quorin
