#pragma once

#include "engine/base/Geometry.h"
#include "engine/draw/DrawParts.h"
#include "engine/scene/Component.h"

namespace quorin {

/// A box in the world that takes taps. It is sorted with the drawable or sorting group on its node.
class HitBox : public Component {
public:
    /// In the node's space. Until a size is given, what the SpriteRenderer beside it covers, or else
    /// the node's rectangle.
    Rect GetBox() const;
    void SetBox(const Rect& box);

    bool Contains(Vec2 worldPoint) const;

private:
    FIELDS(m_Center, m_Size)

    void Enlist(DrawParts& parts) override { parts.hitBox = this; }

    Vec2 m_Center{0, 0};
    Vec2 m_Size{0, 0};
};

/// Whether a box in the node's space lies under a point of the world. A flattened node covers nothing.
bool Covers(const Node& node, const Rect& box, Vec2 worldPoint);

} // namespace quorin
