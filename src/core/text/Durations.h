#pragma once

#include <cstdint>
#include <string>

namespace quorin {

/// "01:15". The minutes go on past 59.
std::string ToMinSecond(std::int64_t seconds);

/// The two largest units that are in use, in the player's language: "1天1时", "1时0分", "59秒".
std::string ToDayHourMin(std::int64_t seconds);

} // namespace quorin
