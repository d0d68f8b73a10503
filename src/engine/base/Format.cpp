/*
 * Fills run-time patterns; a bad one ends in a log line, whose own fixed pattern is valid, so
 * logging does not recurse.
 */
#include "engine/base/Format.h"

#include "engine/base/Log.h"

namespace quorin {

std::string FormatPacked(std::string_view pattern, fmt::format_args arguments) {
    try {
        return fmt::vformat(pattern, arguments);
    } catch (const fmt::format_error& error) {
        LogError("Cannot format \"{}\": {}", pattern, error.what());
        return std::string(pattern);
    }
}

} // namespace quorin
