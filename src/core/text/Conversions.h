#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Table cells hold their numbers as text. None of these throws or depends on the locale: an empty or
// malformed text gives the caller's default. White space around the number and a leading sign are allowed.

namespace quorin {

/// Drops a fraction without rounding: "12.9" is 12.
int ToInt(std::string_view text, int defaultValue = 0);

/// Unlike `ToInt`, refuses a text with a point.
std::int64_t ToLong(std::string_view text, std::int64_t defaultValue = 0);
std::optional<std::int64_t> TryToLong(std::string_view text);

/// Reads a point as the decimal separator and skips commas between the digits before it. Also takes an
/// exponent and the accountant's forms: a trailing sign, "(5)" for -5, and the currency sign "¤".
float ToFloat(std::string_view text, float defaultValue = 0);

} // namespace quorin
