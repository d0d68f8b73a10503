#pragma once

#include "engine/base/Clock.h"

#include <chrono>

namespace quorin {

/// The machine's own clocks and time zone.
class SystemClock final : public Clock {
public:
    /// `shift` moves the wall clock, to play on another date in real time.
    explicit SystemClock(std::chrono::milliseconds shift = {}) : m_Shift(shift) {}

    std::int64_t UnixMilliseconds() const override;
    double MonotonicSeconds() const override;
    int UtcOffsetSeconds() const override;

private:
    static double SecondsSinceBoot();

    std::chrono::milliseconds m_Shift;
    double m_Start = SecondsSinceBoot();
};

} // namespace quorin
