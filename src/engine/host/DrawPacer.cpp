#include "engine/host/DrawPacer.h"

namespace quorin {

namespace {

// A little early rather than a frame late: wakes fall on the game's frames, not on the interval.
constexpr auto kLeeway = std::chrono::milliseconds(4);

} // namespace

std::chrono::nanoseconds DrawPacer::IdleInterval() const {
    return std::chrono::nanoseconds(std::nano::den / IdleDrawsPerSecond());
}

bool DrawPacer::IsDue(TimePoint now, TimePoint lastInput, float share) const {
    return IsPlayed(now, lastInput) || share >= kLargeChange || now - m_LastShown >= IdleInterval() - kLeeway;
}

bool DrawPacer::IsWorthLooking(TimePoint now, TimePoint lastInput) const {
    return IsPlayed(now, lastInput) || now - m_LastLarge < kLivelyAfterInput ||
           now - m_LastShown >= IdleInterval() - kLeeway;
}

DrawPacer::TimePoint DrawPacer::NextLook(TimePoint now, TimePoint lastInput) const {
    // What makes a scene lively only wears off: looked at later, it can only be idle.
    return IsWorthLooking(now, lastInput) ? now : m_LastShown + IdleInterval() - kLeeway;
}

} // namespace quorin
