#pragma once

#include "engine/layout/Layout.h"

namespace quorin {

/// Places the active children of its node. They keep their own size unless the group says otherwise;
/// a child that should be as large as its content has a FitToContent.
class LayoutGroup : public LayoutController {
public:
    /// The room that the children need, padding included.
    virtual float Measure(Axis axis) const = 0;

    /// Where the children gather when there is room to spare: (0, 1) is the top left corner.
    void SetAlign(Vec2 align) { m_Align = align; }
    void SetPadding(const Padding& padding) { m_Padding = padding; }

protected:
    std::vector<Node*> Members() const;
    float PaddingAlong(Axis axis) const { return m_Padding[axis] + m_Padding[axis + 2]; }
    float InnerExtent(Axis axis) const { return GetNode().GetSize()[axis] - PaddingAlong(axis); }
    /// How far from the left or the top a block of this extent begins.
    float AlignedOffset(Axis axis, float extent) const;
    /// Sizes a child and puts its left or top edge at an offset from the group's.
    void Put(Node& child, Axis axis, float offset, float extent) const;

private:
    FIELDS(m_Padding, m_Align)

    Padding m_Padding{};
    Vec2 m_Align{0.5f, 0.5f};
};

/// One row or one column.
class LineLayout : public LayoutGroup {
public:
    void SetSpacing(float spacing) { m_Spacing = spacing; }
    float Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    explicit LineLayout(Axis direction) : m_Direction(direction) {}

private:
    FIELDS(m_Spacing, m_Stretch, m_Reverse)

    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis m_Direction;
    float m_Spacing = 0;
    /// Makes every child as wide as the column, or as high as the row.
    bool m_Stretch = false;
    bool m_Reverse = false;
};

class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(kHorizontal) {}
};

class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(kVertical) {}
};

/// Equal cells, filled row by row.
class GridLayout : public LayoutGroup {
public:
    void SetColumns(int columns) { m_Columns = columns; }
    float Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    FIELDS(m_CellSize, m_Spacing, m_Columns)

    int ColumnCount() const;

    Vec2 m_CellSize{100, 100};
    Vec2 m_Spacing{0, 0};
    /// 0 means as many as fit.
    int m_Columns = 0;
};

} // namespace quorin
