#include "engine/host/DrawPacer.h"

namespace quorin {

bool DrawPacer::IsDue(TimePoint now, TimePoint lastInput, float share) const {
    constexpr auto kIdleInterval = std::chrono::nanoseconds(std::nano::den / kIdleDrawsPerSecond);
    // A little early rather than a frame late: wakes fall on the game's frames, not on the interval.
    constexpr auto kLeeway = std::chrono::milliseconds(4);
    return now - lastInput < kLivelyAfterInput || share >= kLargeChange ||
           now - m_LastShown >= kIdleInterval - kLeeway;
}

} // namespace quorin
