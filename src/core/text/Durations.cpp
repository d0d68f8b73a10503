#include "core/text/Durations.h"

#include "core/language/ToLanguage.h"
#include "engine/base/Format.h"

#include <chrono>

namespace quorin {
namespace {

std::string TwoDigits(std::int64_t value) {
    const std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

} // namespace

std::string ToMinSecond(std::int64_t seconds) {
    constexpr int kSecondsPerMinute = 60;
    return TwoDigits(seconds / kSecondsPerMinute) + ":" + TwoDigits(seconds % kSecondsPerMinute);
}

std::string ToDayHourMin(std::int64_t seconds) {
    const std::chrono::seconds span(seconds);
    if (span < std::chrono::minutes(1))
        return Format(ToLanguage("{0}秒"), seconds);

    const auto days = std::chrono::floor<std::chrono::days>(span);
    const std::chrono::hh_mm_ss rest(span - days);
    if (days.count() > 0)
        return Format(ToLanguage("{0}天{1}时"), days.count(), rest.hours().count());
    if (rest.hours().count() > 0)
        return Format(ToLanguage("{0}时{1}分"), rest.hours().count(), rest.minutes().count());
    return Format(ToLanguage("{0}分{1}秒"), rest.minutes().count(), rest.seconds().count());
}

} // namespace quorin
