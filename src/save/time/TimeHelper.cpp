/*
 * Forwards questions about the current time to Tools and does the calendar arithmetic on Unix
 * seconds here. That arithmetic shifts a timestamp into a zone and floors it to a whole day, then
 * either reads the weekday or shifts the result back to UTC.
 */
#include "save/time/TimeHelper.h"

#include "core/time/TrustedTime.h"

#include <chrono>

namespace quorin {

namespace {

// The result is the local calendar day, so a caller that wants a timestamp must subtract the zone
// again. Flooring keeps times before 1970 in their own day, where truncation would round them up.
std::chrono::sys_days DayOf(std::int64_t timestamp, std::chrono::seconds zone) {
    return std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(timestamp)) +
                                                 zone);
}

int WeekdayNumber(std::chrono::sys_days day) {
    return static_cast<int>(std::chrono::weekday(day).c_encoding());
}

} // namespace

bool TimeHelper::IsServerTimeSynced() {
    return Tools::IsGetServerTime();
}

std::int64_t TimeHelper::GetServerTime_Now() {
    return Tools::GetNowTimeStamp();
}

std::int64_t TimeHelper::GetServerTime_Next24() {
    return Tools::GetNow24TimeStamp(true);
}

// Exactly 86400 seconds from now, whatever the hour, unlike the day boundary above.
std::int64_t TimeHelper::GetServerTime_After24() {
    return GetServerTime_Now() + std::chrono::seconds(std::chrono::days(1)).count();
}

// For timestamp 100000, zone 28800, one day on and hour 5, the local time 128800 floors to 86400.
// A day and five hours later is 190800 local, which is 162000 in UTC.
std::int64_t TimeHelper::GetPassDayTimeStamp(std::int64_t utcTimestamp, int timeZoneOffsetSecond, int passDay,
                                             int hourOffsetByZero) {
    const std::chrono::seconds zone(timeZoneOffsetSecond);
    const auto midnight = DayOf(utcTimestamp, zone) + std::chrono::days(passDay);
    return (midnight + std::chrono::hours(hourOffsetByZero) - zone).time_since_epoch().count();
}

std::int64_t TimeHelper::GetNextWeek() {
    return Tools::GetNextWeekMondayTime();
}

int TimeHelper::GetWeek(std::int64_t timeStamp, bool useGTM8) {
    return WeekdayNumber(DayOf(timeStamp, std::chrono::hours(useGTM8 ? 8 : 0)));
}

int TimeHelper::GetWeek(int year, int month, int day) {
    return WeekdayNumber(std::chrono::year(year) / month / day);
}

// A conversion that yields nothing gives a default DateTime.
DateTime TimeHelper::ConvertIntDatetime(std::int64_t utc) {
    return ToDateTime(utc, true).value_or(DateTime{});
}

} // namespace quorin
