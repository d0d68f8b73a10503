#pragma once

#include "engine/base/NamedEnum.h"

#include <cstdint>
#include <string>

namespace quorin {

/// How a countdown writes its seconds.
NAMED_ENUM(ClockStyle, MinSecond = 0, Clock = 1, FullClock = 2, DayHourMin = 3)

/// "01:15". The minutes go on past 59.
std::string ToMinSecond(std::int64_t seconds);

/// "01:05" under an hour and "1:02:05" from one, or always "00:01:05" with `alwaysHours`. Days count into
/// the hours; a negative span reads as none.
std::string ToClock(std::int64_t seconds, bool alwaysHours);

/// "01:02:05", or "2.01:02:05" with whole days, and a "-" before a negative span.
std::string ToTimeSpan(std::int64_t seconds);

/// The two largest units that are in use, in the player's language: "1天1时", "1时0分", "59秒".
std::string ToDayHourMin(std::int64_t seconds);

/// A length of time as a rule or an offer states it, not as a countdown: with no part of zero, in its largest
/// whole unit where it has one: "2小时", "90分钟", "1分30秒", "1时5分", "45秒". A negative span reads as
/// none.
std::string ToDuration(std::int64_t seconds);

/// `seconds` written in `style`: `ToMinSecond`, `ToClock` without or with the hours, or `ToDayHourMin`.
std::string ToText(std::int64_t seconds, ClockStyle style);

} // namespace quorin
