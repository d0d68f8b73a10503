/*
 * Counts fixed frames against real time from `m_NextFrame`, the due time of the first frame not
 * yet taken; only `TakeDueFrames` moves it on.
 */
#include "engine/host/FramePacer.h"

#include <algorithm>

namespace quorin {

int FramePacer::TakeDueFrames(TimePoint now, int mostFrames) {
    if (now < m_NextFrame) {
        return 0;
    }
    const auto due = (now - m_NextFrame) / kFrame + 1;
    // Moves past all due frames, even those the limit cuts: with 10 due and a limit of 6, 4 are
    // dropped for good.
    m_NextFrame += due * kFrame;
    return static_cast<int>(std::min<std::int64_t>(due, mostFrames));
}

FramePacer::TimePoint FramePacer::NextWake(int drawsPerSecond, int mostFrames) const {
    const int framesPerDraw = std::clamp(kFramesPerSecond / std::max(drawsPerSecond, 1), 1, mostFrames);
    return m_NextFrame + (framesPerDraw - 1) * kFrame;
}

FramePacer::TimePoint FramePacer::FrameAtOrAfter(TimePoint time, int mostFrames) const {
    if (time <= m_NextFrame)
        return m_NextFrame;
    // Rounds up to a whole frame: a time 1.5 frames ahead gives 2.
    const auto frames = (time - m_NextFrame + kFrame - std::chrono::nanoseconds(1)) / kFrame;
    return m_NextFrame + std::min<std::int64_t>(frames, std::max(mostFrames, 1) - 1) * kFrame;
}

} // namespace quorin
