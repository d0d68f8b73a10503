#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace quorin {

std::string FormatPacked(std::string_view pattern, fmt::format_args arguments);

/// Fills "{0}" or "{}" placeholders, whatever the locale. Patterns may come from text tables,
/// so a bad one is logged and returned as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatPacked(pattern, fmt::make_format_args(arguments...));
}

} // namespace quorin
