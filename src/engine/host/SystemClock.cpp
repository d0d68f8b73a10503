#include "engine/host/SystemClock.h"

#include <ctime>

namespace quorin {

std::int64_t SystemClock::UnixMilliseconds() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return (std::chrono::floor<std::chrono::milliseconds>(sinceEpoch) + m_Shift).count();
}

double SystemClock::MonotonicSeconds() const {
    return SecondsSinceBoot() - m_Start;
}

int SystemClock::UtcOffsetSeconds() const {
    const std::time_t now = UnixSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

double SystemClock::SecondsSinceBoot() {
    // Unlike the steady clock this one runs while the machine sleeps. Trusted time counts on it, and
    // would otherwise fall behind by every night that a laptop spends closed.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / std::nano::den;
}

} // namespace quorin
