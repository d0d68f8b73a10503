#pragma once

#include "core/dates/DateTimeExtension.h"

#include <cstdint>
#include <limits>

namespace quorin {

/// What a countdown reads while there is no trusted time: it counts as running.
inline constexpr int kUnknownTimeRemain = std::numeric_limits<int>::max();

/// Trusted time for the rules, in Unix seconds. It follows the device's clock until it is synchronised.
namespace TimeHelper {

bool IsServerTimeSynced();
std::int64_t GetServerTime_Now();
/// The next day boundary: one second after the coming midnight in the player's zone.
std::int64_t GetServerTime_Next24();
std::int64_t GetServerTime_After24();
/// The given hour of the day that lies `passDay` days after the timestamp's, in the given zone.
std::int64_t GetPassDayTimeStamp(std::int64_t utcTimestamp, int timeZoneOffsetSecond, int passDay,
                                 int hourOffsetByZero);
/// The midnight that starts the next Monday.
std::int64_t GetNextWeek();
/// 0 is Sunday. In UTC, or with the flag in UTC+8.
int GetWeek(std::int64_t timeStamp, bool useGTM8);
int GetWeek(int year, int month, int day);
/// In the device's zone.
DateTime ConvertIntDatetime(std::int64_t utc);

} // namespace TimeHelper

} // namespace quorin
