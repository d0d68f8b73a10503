#pragma once

#include <chrono>

namespace quorin {

/// Keeps the game's fixed frames in step with real time.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    static constexpr int kFramesPerSecond = 60;
    static constexpr std::chrono::nanoseconds kFrame{std::nano::den / kFramesPerSecond};
    /// After a longer stall the game lets the time go, since racing to make it up stalls it again.
    static constexpr int kMaxCatchUp = 6;
    /// How often a game that nobody sees wakes to run its frames: five to a wake, one short of the most that
    /// are made up, so that a wake a frame late still loses no game time.
    static constexpr int kUnseenWakesPerSecond = kFramesPerSecond / (kMaxCatchUp - 1);

    explicit FramePacer(TimePoint now) : m_NextFrame(now) {}

    /// How many frames to run now. They count as run.
    int TakeDueFrames(TimePoint now);
    /// When to look again in order to draw `drawsPerSecond` times a second.
    TimePoint NextWake(int drawsPerSecond) const;

private:
    TimePoint m_NextFrame;
};

} // namespace quorin
