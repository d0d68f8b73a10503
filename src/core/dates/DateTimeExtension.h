#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorin {

/// A moment, and the zone in which its date and time of day are read.
struct DateTime {
    std::chrono::sys_time<std::chrono::milliseconds> Utc;
    std::chrono::seconds UtcOffset{0};

    std::chrono::year_month_day Date() const;
    std::chrono::weekday DayOfWeek() const;
    std::chrono::hh_mm_ss<std::chrono::milliseconds> TimeOfDay() const;

    /// Fills in "yyyy", "MM", "dd", "HH", "mm" and "ss", and keeps the rest of `format`.
    std::string ToString(std::string_view format) const;
};

namespace DataTimeExtensionConst {

inline constexpr std::string_view DateTimeFormatString = "yyyy-MM-dd HH:mm:ss";
inline constexpr std::string_view DateHmFormatString = "yyyy-MM-dd HH:mm";
inline constexpr std::string_view DateFormatString = "yyyy-MM-dd";

} // namespace DataTimeExtensionConst

/// Unix seconds, or milliseconds, cut towards zero.
std::int64_t ToTimestamp(const DateTime& dateTime, bool millisecond = false);

/// Read in UTC or, with `localTime`, in the device's zone. A timestamp outside the years 1 to 9999 is an
/// error and gives nothing.
std::optional<DateTime> ToDateTime(std::int64_t timestamp, bool localTime = false, bool millisecond = false);
/// A text that is no integer gives nothing, silently.
std::optional<DateTime> ToDateTime(std::string_view timestamp, bool localTime = false,
                                   bool millisecond = false);

} // namespace quorin
