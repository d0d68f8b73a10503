#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace quorin {

/// A rectangle, by how far it reaches from `center`, which counts from the node.
struct RandPointSetting {
    FIELDS(center, left, right, bottom, top)

    /// Its weight in a draw: its area.
    int GetPow() const;

    Vec2 center{0, 0};
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;
};

/// Picks points evenly from a few rectangles.
class RandPoint : public Component {
public:
    /// In the world. Without rectangles it is the node's own position.
    Vec2 GetRandPoint() const;

    std::vector<RandPointSetting> m_RandPoints;

private:
    FIELDS(m_RandPoints)
};

} // namespace quorin
