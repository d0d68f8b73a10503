/*
 * Converts between Unix timestamps and `DateTime`, and reads or prints the calendar fields of a
 * moment. `Utc` is the moment itself, and `UtcOffset` only shifts how it is read, so a timestamp
 * survives the round trip whatever the zone. The date, weekday and time of day all start from the
 * same shifted day, which keeps them consistent with each other.
 */
#include "core/dates/DateTimeExtension.h"

#include "core/text/Conversions.h"
#include "core/text/Strings.h"
#include "engine/base/App.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

namespace quorin {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::sys_seconds kFirstMoment = std::chrono::sys_days(1y / 1 / 1);
// The first moment that is refused: the accepted range includes its start and excludes this end.
constexpr std::chrono::sys_seconds kEndOfDates = std::chrono::sys_days(10000y / 1 / 1);

std::chrono::sys_days DayOf(const DateTime& dateTime) {
    // Rounds down and not towards zero, so that moments before 1970 land on the right day. One
    // second before the epoch belongs to 1969-12-31, and its time of day is 23:59:59 instead of a
    // negative value.
    return std::chrono::floor<std::chrono::days>(dateTime.Utc + dateTime.UtcOffset);
}

} // namespace

std::chrono::year_month_day DateTime::Date() const {
    return DayOf(*this);
}

std::chrono::weekday DateTime::DayOfWeek() const {
    return DayOf(*this);
}

std::chrono::hh_mm_ss<std::chrono::milliseconds> DateTime::TimeOfDay() const {
    return std::chrono::hh_mm_ss(Utc + UtcOffset - DayOf(*this));
}

std::string DateTime::ToString(std::string_view format) const {
    const auto date = Date();
    const auto time = TimeOfDay();
    const std::pair<std::string_view, std::int64_t> fields[] = {{"yyyy", static_cast<int>(date.year())},
                                                                {"MM", static_cast<unsigned>(date.month())},
                                                                {"dd", static_cast<unsigned>(date.day())},
                                                                {"HH", time.hours().count()},
                                                                {"mm", time.minutes().count()},
                                                                {"ss", time.seconds().count()}};

    std::string text(format);
    // The markers differ by letter case, "MM" for the month and "mm" for the minute. The values
    // put in are digits, so they cannot form a marker for a later round. The marker's length is
    // also the width: month 7 becomes "07".
    for (const auto& [marker, value] : fields)
        text = ReplaceAll(std::move(text), marker, fmt::format("{:0{}}", value, marker.size()));
    return text;
}

std::int64_t ToTimestamp(const DateTime& dateTime, bool millisecond) {
    const auto sinceEpoch = dateTime.Utc.time_since_epoch();
    // The offset takes no part. Division drops the fraction, so -1500 milliseconds give -1 second.
    return millisecond ? sinceEpoch.count() : sinceEpoch / 1s;
}

std::optional<DateTime> ToDateTime(std::int64_t timestamp, bool localTime, bool millisecond) {
    const std::chrono::milliseconds unit = millisecond ? 1ms : 1s;
    // The limits are converted to the timestamp's own unit, so the check comes before the
    // multiplication below, which could overflow on a huge value. In seconds, 253402300799 is the
    // last one accepted.
    if (timestamp < kFirstMoment.time_since_epoch() / unit ||
        timestamp >= kEndOfDates.time_since_epoch() / unit) {
        LogError("时间戳转本地时间错误:{0}", timestamp);
        return std::nullopt;
    }
    DateTime dateTime{.Utc = std::chrono::sys_time<std::chrono::milliseconds>(timestamp * unit)};
    if (localTime)
        dateTime.UtcOffset = std::chrono::seconds(App::Get<Clock>().UtcOffsetSeconds());
    return dateTime;
}

std::optional<DateTime> ToDateTime(std::string_view timestamp, bool localTime, bool millisecond) {
    const std::optional<std::int64_t> value = TryToLong(timestamp);
    // Text that does not parse ends here without a log entry; a number out of range is logged by
    // the other overload.
    return value ? ToDateTime(*value, localTime, millisecond) : std::nullopt;
}

} // namespace quorin
