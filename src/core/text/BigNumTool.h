#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorin {

/// Abbreviates counts for the screen: 999, 1.0K, 12.3M, 9.2Aa.
class BigNumTool {
public:
    /// Cuts after one decimal and never rounds, so that the player is not shown more than he has. A negative
    /// number gives "0", one of more than 33 digits the empty text.
    static std::string GetValue(std::string_view digits);
};

/// The abbreviated form as the player's language writes it: "1.9K", "1,9 Tsd.".
std::string ToBigNumStr(std::string_view digits);
std::string ToBigNumStr(std::int64_t count);

} // namespace quorin
