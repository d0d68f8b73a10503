#pragma once

#include "engine/scene/Node.h"

namespace quorin {

/// A bar in the world, filled by sliding a node between two places. Under a `ClipRect`, that node can be
/// the fill itself.
class SpriteSliderBar : public Component {
public:
    /// From 0 to 1.
    void SetFillamount(float percent);
    float GetFillamount() const { return m_Range; }

private:
    FIELDS(m_Mask, m_LocalMaskLeft, m_LocalMaskRight, m_Range)

    void OnBuilt() override { SetFillamount(m_Range); }

    Ref<Node> m_Mask;
    Vec2 m_LocalMaskLeft{0, 0};
    Vec2 m_LocalMaskRight{0, 0};
    float m_Range = 0;
};

} // namespace quorin
