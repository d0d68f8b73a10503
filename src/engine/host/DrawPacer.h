#pragma once

#include <chrono>

namespace quorin {

/// Decides when a changed picture is worth showing. While the player acts, or much of the picture changes,
/// every change is shown at once; an idle scene whose only changes are small, such as people strolling or a
/// lamp flickering, is shown a few times a second, which looks the same at a fraction of the cost.
class DrawPacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// How long after the player's last press, move or key the game counts as played.
    static constexpr std::chrono::milliseconds kLivelyAfterInput{1500};
    /// A change of at least this share of the pixels is shown at once.
    static constexpr float kLargeChange = 0.5f;
    /// Pictures a second of an idle scene: a walk or a flicker still reads as motion, and on a software
    /// driver at 640x1136 each picture a second costs one and a half to two points of a core
    /// (docs/MEASURES.md).
    static constexpr int kIdleDrawsPerSecond = 10;
    /// The same while the player uses another window: the scene still lives where he glances at it, and a
    /// game left open beside his work costs him half as much.
    static constexpr int kUnfocusedIdleDrawsPerSecond = 5;

    /// Whether the window has the keyboard: without it, an idle scene is shown less often. Played, as
    /// when the mouse moves over the window, every change is still shown.
    void SetFocused(bool isFocused) { m_IsFocused = isFocused; }
    int IdleDrawsPerSecond() const {
        return m_IsFocused ? kIdleDrawsPerSecond : kUnfocusedIdleDrawsPerSecond;
    }

    /// Whether a picture that changes `share` of the pixels is to be shown now.
    bool IsDue(TimePoint now, TimePoint lastInput, float share) const;
    /// Whether the player acts: then every shape is drawn exactly where it is, as he looks closely.
    static bool IsPlayed(TimePoint now, TimePoint lastInput) { return now - lastInput < kLivelyAfterInput; }
    /// Whether to paint the next picture at all: an idle scene is looked at only as often as it is shown,
    /// while one that was played, or changed much by itself, lately is looked at every frame.
    bool IsWorthLooking(TimePoint now, TimePoint lastInput) const;
    /// When the next picture becomes worth painting, unless the player presses or moves first: `now`
    /// while he acts or the scene changed much lately, else when the next idle picture falls due.
    TimePoint NextLook(TimePoint now, TimePoint lastInput) const;
    void Shown(TimePoint now, float share = 0) {
        m_LastShown = now;
        if (share >= kLargeChange)
            m_LastLarge = now;
    }

private:
    std::chrono::nanoseconds IdleInterval() const;

    bool m_IsFocused = true;
    TimePoint m_LastShown{};
    TimePoint m_LastLarge{};
};

} // namespace quorin
