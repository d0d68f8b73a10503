#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quorin {

class BubblesNode;
class SpeechBalloon;

/// A speech balloon's own place, in the world: its panel as if it stood alone over its speaker, and
/// how far the panel may slide sideways with the tail still joining it.
struct BalloonWish {
    Rect panel;
    float reachLeft = 0;
    float reachRight = 0;
};

/// Where a balloon stands after giving way; hidden while there is no room for it.
struct BalloonPlace {
    Vec2 offset{};
    bool shown = true;
};

/// Places the balloons in the order given, the oldest first, each as near its own place as it can
/// without coming within `gap` of a balloon placed before it or of a tap target: slid sideways, or
/// else lifted above what is in the way. It stays on the screen; a balloon that finds no room
/// waits until the others move or go.
std::vector<BalloonPlace> PlaceBalloons(const Rect& screen, std::span<const Rect> keepClear,
                                        std::span<const BalloonWish> balloons, float gap);

/// The speech balloons up in the hall, the oldest first, and the taps their words must not cover.
class BalloonCrowd {
public:
    void Join(SpeechBalloon& balloon);
    void Leave(SpeechBalloon& balloon);
    /// A character's bubbles, whose wish or alert is tapped and so never covered by words.
    void Join(const BubblesNode& bubbles);
    void Leave(const BubblesNode& bubbles);

    /// Lays the crowd out once a frame, when the first of its balloons is posed.
    void LayOut(std::int64_t frame);

private:
    std::vector<SpeechBalloon*> m_Balloons;
    std::vector<const BubblesNode*> m_TapTargets;
    std::int64_t m_LaidOutFrame = -1;
};

} // namespace quorin
