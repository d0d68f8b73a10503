#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace quorin {

/// A table that the game cannot start without could not be loaded.
class TableError : public std::runtime_error {
public:
    TableError(std::string_view table, std::string_view reason)
        : std::runtime_error("The table " + std::string(table) +
                             " cannot be loaded: " + std::string(reason)) {}
};

} // namespace quorin
