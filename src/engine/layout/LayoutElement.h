#pragma once

#include "engine/layout/Layout.h"

namespace quorin {

/// Says how a node takes part in its parent's layout.
class LayoutElement : public Component {
public:
    /// An ignored child stays where it is and takes no room.
    bool IsIgnored() const { return m_Ignored; }
    void SetIgnored(bool ignored) { m_Ignored = ignored; }
    /// Overrides the node's own size; negative on an axis means no override.
    Vec2 GetPreferredSize() const { return m_PreferredSize; }
    void SetPreferredSize(Vec2 size) { m_PreferredSize = size; }
    /// The child's share of the room that is left over in a row or column.
    float GetFlexible() const { return m_Flexible; }

private:
    FIELDS(m_Ignored, m_PreferredSize, m_Flexible)

    bool m_Ignored = false;
    Vec2 m_PreferredSize{-1, -1};
    float m_Flexible = 0;
};

/// Sizes its node to its text, picture or layout group.
class FitToContent : public LayoutController {
public:
    bool Fits(Axis axis) const { return axis == kHorizontal ? m_Width : m_Height; }
    float Measure(Axis axis) const;
    void SetMaxSize(Vec2 size) { m_MaxSize = size; }
    void Arrange(Axis axis) override;

private:
    FIELDS(m_Width, m_Height, m_MinSize, m_MaxSize)

    static constexpr float kUnlimited = 1e6f;

    bool m_Width = false;
    bool m_Height = false;
    Vec2 m_MinSize{0, 0};
    Vec2 m_MaxSize{kUnlimited, kUnlimited};
};

} // namespace quorin
