#pragma once

#include "engine/base/NamedEnum.h"

#include <charconv>

namespace quorin {

/// An enum in a table cell, which holds its exact name or its number.
template <NamedEnum E>
std::optional<E> ParseEnumCell(std::string_view cell) {
    int number = 0;
    const char* end = cell.data() + cell.size();
    if (const auto read = std::from_chars(cell.data(), end, number);
        read.ec == std::errc() && read.ptr == end)
        return static_cast<E>(number);
    return ParseEnum<E>(cell);
}

} // namespace quorin
