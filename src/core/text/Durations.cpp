/*
 * Writes a number of seconds as a clock, a span or a phrase; `ToText` chooses among four of the
 * forms by style. In the phrases `ToLanguage` receives the pattern with its placeholders, and the
 * numbers are filled in afterwards. Smaller parts that a form leaves out are cut, not rounded.
 */
#include "core/text/Durations.h"

#include "core/language/ToLanguage.h"
#include "engine/base/Format.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>

namespace quorin {
namespace {

// Pads but never shortens, so 6000 seconds read "100:00" in `ToMinSecond`.
std::string TwoDigits(std::int64_t value) {
    const std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

} // namespace

std::string ToMinSecond(std::int64_t seconds) {
    constexpr int kSecondsPerMinute = 60;
    return TwoDigits(seconds / kSecondsPerMinute) + ":" + TwoDigits(seconds % kSecondsPerMinute);
}

std::string ToClock(std::int64_t seconds, bool alwaysHours) {
    const std::chrono::hh_mm_ss clock(std::chrono::seconds(std::max<std::int64_t>(seconds, 0)));
    const std::string minutes = fmt::format("{:02}:{:02}", clock.minutes().count(), clock.seconds().count());
    // Hours are not padded: 3600 gives "1:00:00". Below this line they are zero, which is why a
    // fixed "00:" is enough.
    if (clock.hours().count() > 0)
        return fmt::format("{}:{}", clock.hours().count(), minutes);
    return alwaysHours ? "00:" + minutes : minutes;
}

std::string ToTimeSpan(std::int64_t seconds) {
    // Splits the absolute value, so that the minus appears once in front and not in each part.
    // 93784 gives "1.02:03:04", and -5 gives "-00:00:05".
    const std::chrono::seconds span = std::chrono::abs(std::chrono::seconds(seconds));
    const auto days = std::chrono::floor<std::chrono::days>(span);
    const std::chrono::hh_mm_ss clock(span - days);
    return fmt::format("{}{}{:02}:{:02}:{:02}", seconds < 0 ? "-" : "",
                       days.count() > 0 ? fmt::format("{}.", days.count()) : "", clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::string ToDayHourMin(std::int64_t seconds) {
    const std::chrono::seconds span(seconds);
    // A negative span also ends here and keeps its minus.
    if (span < std::chrono::minutes(1))
        return Format(ToLanguage("{0}秒"), seconds);

    // 172799 seconds are one day and 23:59:59, and read "1天23时".
    const auto days = std::chrono::floor<std::chrono::days>(span);
    const std::chrono::hh_mm_ss rest(span - days);
    if (days.count() > 0)
        return Format(ToLanguage("{0}天{1}时"), days.count(), rest.hours().count());
    if (rest.hours().count() > 0)
        return Format(ToLanguage("{0}时{1}分"), rest.hours().count(), rest.minutes().count());
    return Format(ToLanguage("{0}分{1}秒"), rest.minutes().count(), rest.seconds().count());
}

std::string ToDuration(std::int64_t seconds) {
    constexpr std::int64_t kMinute = 60;
    constexpr std::int64_t kHour = 60 * kMinute;
    seconds = std::max<std::int64_t>(seconds, 0);
    // Must come before the test for whole hours, which 0 would pass as "0小时".
    if (seconds < kMinute)
        return Format(ToLanguage("{0}秒"), seconds);
    // Whole hours are also whole minutes, so they are tested first: 7200 gives "2小时", not "120分钟",
    // while 5400 goes on to "90分钟".
    if (seconds % kHour == 0)
        return Format(ToLanguage("{0}小时"), seconds / kHour);
    if (seconds % kMinute == 0)
        return Format(ToLanguage("{0}分钟"), seconds / kMinute);
    // Whole minutes have returned by now, so neither part can be zero here.
    if (seconds < kHour)
        return Format(ToLanguage("{0}分{1}秒"), seconds / kMinute, seconds % kMinute);
    // Over an hour the seconds no longer matter, as on a countdown.
    if (const std::int64_t minutes = seconds % kHour / kMinute; minutes > 0)
        return Format(ToLanguage("{0}时{1}分"), seconds / kHour, minutes);
    // Reached when less than a minute follows the whole hours: 7205 gives "2小时".
    return Format(ToLanguage("{0}小时"), seconds / kHour);
}

std::string ToText(std::int64_t seconds, ClockStyle style) {
    switch (style) {
    case ClockStyle::Clock:
        return ToClock(seconds, false);
    case ClockStyle::FullClock:
        return ToClock(seconds, true);
    case ClockStyle::DayHourMin:
        return ToDayHourMin(seconds);
    case ClockStyle::MinSecond:
        break;
    }
    // Serves `MinSecond`, and also a value that is none of the named styles.
    return ToMinSecond(seconds);
}

} // namespace quorin
