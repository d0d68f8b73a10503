#pragma once

#include "core/dates/DateTimeExtension.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The clock that the player cannot move, and the calendar on top of it. Timestamps are Unix seconds.
/// "The player's zone" is the offset stored at the first start, so travelling does not bring a new day.
namespace quorin::Tools {

/// Follows the device's clock until the time sources have agreed.
int64_t GetNowTimeStamp();
int64_t GetServerTime();
/// True once the time sources have agreed.
bool IsGetServerTime();

/// A timestamp read in UTC or in the device's zone; 1970 for an absurd one.
DateTime GetDateTime(int64_t timeStamp, bool toLocal);
int64_t GetTimeStamp(const DateTime& dateTime);

/// One second after the next midnight, in the player's zone or in UTC.
int64_t GetNow24TimeStamp(bool isUTC_Offset);
/// Seconds from now until `GetNow24TimeStamp(true)`.
int GetNow24OverTimeStamp();
/// The midnight that starts the next Monday in the player's zone; on a Monday, the one a week later.
int64_t GetNextWeekMondayTime();
int64_t GetAfterTime(int hour);

/// Whole days between 1970 and the timestamp.
int GetDayFormTimeStamp(int64_t timestamp);
/// Today's day number, in the player's zone or in UTC.
int GetTotalDay(bool isLocal);
/// Days since trusted time was first agreed on this device. The first call records the day.
int InstallDay();

/// Now plus `offsetTime` seconds in the player's zone, as "yyyy-MM-dd HH:mm:ss".
std::string GetStringTime(int offsetTime);
/// Now in the player's zone, in a format made of yyyy, MM, dd, HH, mm and ss.
std::string GetStringTime(std::string_view format);

/// `ToTimeSpan` of core/text/Durations.h, under the name that the rest of the toolbox knows it by.
std::string FormatTime(int time);
/// `ToClock` of core/text/Durations.h, under the name that the rest of the toolbox knows it by.
std::string FormatTime1(int value, bool isHMSFomart);

} // namespace quorin::Tools
