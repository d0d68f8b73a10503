#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <optional>

// Players of the arcade games by eye: each watches what the screen draws, frame by frame, and says when a
// player would tap. None asks the game's rules for anything. The verbs play with them, and so does the
// bench, whose figures are then those of a game in play.

namespace quorin {

class Node;

/// Where a tap plays the one-button games: on the sky, clear of the frame's buttons.
inline const Vec2 kArcadeTapPoint{320, 760};

/// Keeps the flyer in the gap ahead, tapping as it hovers or sinks below the middle.
class FlyingPilot {
public:
    /// A player's quickest taps.
    static constexpr double kTapGap = 0.15;

    struct Look {
        /// The flyer is on the screen.
        bool seen = false;
        /// Pairs were there and none is left ahead.
        bool noneLeft = false;
        bool tap = false;
    };

    /// After a frame of `seconds`: what the screen shows, and whether to tap now.
    Look Watch(double seconds);
    /// The pairs that have gone past the flyer.
    int Passed() const { return m_Passed; }

private:
    int m_Passed = 0;
    double m_SinceTap = kTapGap;
    float m_LastRight = -1;
    std::optional<float> m_LastPillarX;
    int m_StillFrames = 0;
};

/// Taps the box jumper's jump so that he comes down on the crate on its way `lead` seconds before it would
/// reach him: 0.2 lands in its middle, 0.45 near its edge, 1.1 back on his feet too early, 0.02 too late.
class HopPilot {
public:
    explicit HopPilot(double lead) : m_Lead(lead) {}

    /// After a frame: whether to tap now.
    bool Watch();

private:
    double m_Lead;
    std::optional<float> m_LastX;
    std::optional<float> m_LastFeet;
    int m_Standing = 0;
    Ref<Node> m_Watched;
};

} // namespace quorin
