/*
 * Builds the calendar on the base and zone kept by `GetServerTime`. Day calculations shift the
 * timestamp by the zone offset, work in whole UTC days, and take the offset off again to return a
 * real timestamp. Results follow the provisional base until the sources agree, and can jump when
 * it is replaced.
 */
#include "core/time/TrustedTime.h"

#include "core/text/Durations.h"
#include "core/time/GetServerTime.h"
#include "engine/base/App.h"
#include "engine/storage/Preferences.h"

namespace quorin::Tools {
namespace {

using Days = std::chrono::days;
using Seconds = std::chrono::seconds;

constexpr std::string_view kInstallDayKey = "morvaneInstallDay";

int ZoneOffset(bool isPlayersZone) {
    // The qualified name is needed, because `GetServerTime` alone means the function of this
    // namespace and not the class.
    return isPlayersZone ? quorin::GetServerTime::UTC_Offset() : 0;
}

// At 1700000000 the day is 19675 in UTC, but 19676 with an offset of 28800.
std::chrono::sys_days TodayIn(int zoneOffset) {
    return std::chrono::floor<Days>(std::chrono::sys_seconds(Seconds(GetNowTimeStamp() + zoneOffset)));
}

// Day 19676 with an offset of 28800 starts at 1700006400 - 28800 = 1699977600.
int64_t MidnightOf(std::chrono::sys_days date, int zoneOffset) {
    return Seconds(date.time_since_epoch()).count() - zoneOffset;
}

std::string FormatInPlayersZone(int64_t timeStamp, std::string_view format) {
    // The offset is already added, so the conversion must stay in UTC or a zone would be applied
    // twice.
    return GetDateTime(timeStamp + ZoneOffset(true), false).ToString(format);
}

} // namespace

int64_t GetNowTimeStamp() {
    return quorin::GetServerTime::NTPServerTime() + quorin::GetServerTime::SecondsSinceStart();
}

int64_t GetServerTime() {
    return GetNowTimeStamp();
}

bool IsGetServerTime() {
    return quorin::GetServerTime::IsGetServerTime();
}

DateTime GetDateTime(int64_t timeStamp, bool toLocal) {
    return ToDateTime(timeStamp, toLocal).value_or(DateTime());
}

int64_t GetTimeStamp(const DateTime& dateTime) {
    return ToTimestamp(dateTime);
}

int64_t GetNow24TimeStamp(bool isUTC_Offset) {
    const int offset = ZoneOffset(isUTC_Offset);
    return MidnightOf(TodayIn(offset) + Days(1), offset) + 1;
}

int GetNow24OverTimeStamp() {
    // Ranges from 2, in the last second of a day, to 86401 at midnight.
    return static_cast<int>(GetNow24TimeStamp(true) - GetNowTimeStamp());
}

int64_t GetNextWeekMondayTime() {
    const int offset = ZoneOffset(true);
    const std::chrono::sys_days tomorrow = TodayIn(offset) + Days(1);
    // The weekday difference is 0 to 6 days. On a Sunday, tomorrow is Monday and adds 0; on a
    // Monday, tomorrow is Tuesday and adds 6, which makes a full week.
    return MidnightOf(tomorrow + (std::chrono::Monday - std::chrono::weekday(tomorrow)), offset);
}

int64_t GetAfterTime(int hour) {
    return GetNowTimeStamp() + Seconds(std::chrono::hours(hour)).count();
}

int GetDayFormTimeStamp(int64_t timestamp) {
    const auto sinceEpoch = GetDateTime(timestamp, false).Utc.time_since_epoch();
    return static_cast<int>(std::chrono::abs(std::chrono::duration_cast<Days>(sinceEpoch)).count());
}

int GetTotalDay(bool isLocal) {
    return GetDayFormTimeStamp(GetNowTimeStamp() + ZoneOffset(isLocal));
}

int InstallDay() {
    Preferences& preferences = App::Get<Preferences>();
    const int today = GetTotalDay(true);
    // A stored 0 means that no day is recorded yet. The first call therefore returns 0, and a
    // record of 19676 read on day 19680 gives 4.
    if (preferences.GetInt(kInstallDayKey) == 0) {
        preferences.SetInt(kInstallDayKey, today);
    }
    return today - preferences.GetInt(kInstallDayKey);
}

std::string GetStringTime(int offsetTime) {
    return FormatInPlayersZone(GetNowTimeStamp() + offsetTime, DataTimeExtensionConst::DateTimeFormatString);
}

std::string GetStringTime(std::string_view format) {
    return FormatInPlayersZone(GetNowTimeStamp(), format);
}

std::string FormatTime(int time) {
    return ToTimeSpan(time);
}

std::string FormatTime1(int value, bool isHMSFomart) {
    return ToClock(value, isHMSFomart);
}

} // namespace quorin::Tools
