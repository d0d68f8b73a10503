#pragma once

#include <atomic>
#include <cstdint>

namespace quorin {

/// Real time as the device tells it. Game time is FrameClock's. Safe on any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// The wall clock. The player can set it, so it may jump.
    virtual std::int64_t UnixMilliseconds() const = 0;
    /// Seconds since the clock was made. Never jumps.
    virtual double MonotonicSeconds() const = 0;
    /// How far the device's time zone is ahead of UTC.
    virtual int UtcOffsetSeconds() const = 0;

    std::int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }
};

/// A clock that moves only when told to, for headless runs that repeat exactly.
class SteppedClock final : public Clock {
public:
    /// Monday 5 January 2026, ten in the morning in the default zone.
    static constexpr std::int64_t kDefaultStart = 1'767'578'400;
    static constexpr int kDefaultUtcOffset = 8 * 3600;

    explicit SteppedClock(std::int64_t unixSeconds = kDefaultStart, int utcOffset = kDefaultUtcOffset)
        : m_Start(unixSeconds * 1000), m_UtcOffset(utcOffset) {}

    void Advance(double seconds) { m_Elapsed = m_Elapsed + seconds; }
    /// Moves the wall clock alone, as a player in the system settings does.
    void SetUnixSeconds(std::int64_t seconds) { m_Start += seconds * 1000 - UnixMilliseconds(); }
    void SetUtcOffset(int seconds) { m_UtcOffset = seconds; }

    std::int64_t UnixMilliseconds() const override {
        return m_Start + static_cast<std::int64_t>(m_Elapsed * 1000 + 0.5);
    }
    double MonotonicSeconds() const override { return m_Elapsed; }
    int UtcOffsetSeconds() const override { return m_UtcOffset; }

private:
    std::atomic<std::int64_t> m_Start;
    std::atomic<double> m_Elapsed = 0;
    std::atomic<int> m_UtcOffset;
};

} // namespace quorin
