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
    /// How often a game that nobody sees wakes to run its frames, sixty to a wake. Every wake costs a
    /// switch in and out and caches filled again, whatever the frames cost; the host also wakes at once when
    /// the window comes back into sight, so nobody waits for the next wake. A sound that the frames start
    /// unseen is heard up to a second late.
    static constexpr int kUnseenWakesPerSecond = 1;
    /// What an unseen wake may make up: one more than its share, so that a wake a frame late still loses
    /// no game time.
    static constexpr int kUnseenCatchUp = kFramesPerSecond / kUnseenWakesPerSecond + 1;

    explicit FramePacer(TimePoint now) : m_NextFrame(now) {}

    /// How many frames to run now, at most `mostFrames`. They count as run.
    int TakeDueFrames(TimePoint now, int mostFrames = kMaxCatchUp);
    /// When to look again in order to draw `drawsPerSecond` times a second, running at most `mostFrames`
    /// at a wake.
    TimePoint NextWake(int drawsPerSecond, int mostFrames = kMaxCatchUp) const;
    /// When the first frame falls due at or after `time`, but no later than the last of the next
    /// `mostFrames`: a wake then runs the frames until it, and the picture it paints is of a frame.
    TimePoint FrameAtOrAfter(TimePoint time, int mostFrames = kMaxCatchUp) const;

private:
    TimePoint m_NextFrame;
};

} // namespace quorin
