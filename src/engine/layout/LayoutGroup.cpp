/*
 * Lines up a node's children in a row, a column or a grid, and works out the room they need.
 * Arranging handles one axis at a time: it gathers the members, counts offsets from the left or
 * the top, and leaves it to Put to turn them into sizes and positions. Measure can be asked by a
 * parent before this group has arranged itself, so it works from what the children want and not
 * from shares handed out earlier.
 */
#include "engine/layout/LayoutGroup.h"

#include "engine/base/Saturate.h"
#include "engine/layout/LayoutElement.h"
#include "engine/scene/Register.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(LayoutGroup)
REGISTER_COMPONENT(LineLayout)
REGISTER_COMPONENT(HorizontalLayout)
REGISTER_COMPONENT(VerticalLayout)
REGISTER_COMPONENT(GridLayout)

namespace {

float FlexibleShare(const Node& child) {
    const auto element = child.Get<LayoutElement>();
    return element ? element->GetFlexible() : 0;
}

/// The extent that a child will have before any spare room is shared out.
float MemberExtent(const Node& child, Axis axis) {
    // Measured now and not read from the node, whose size may still be that of the last pass. This
    // comes before the element's size because the fit takes that into account itself and then
    // applies its limits.
    if (const auto fit = child.Get<FitToContent>(); fit && fit->IsEnabled() && fit->Fits(axis))
        return fit->Measure(axis);
    const auto element = child.Get<LayoutElement>();
    return element && element->GetPreferredSize()[axis] >= 0 ? element->GetPreferredSize()[axis]
                                                             : child.GetSize()[axis];
}

/// A flexible child's own size is the result of the last pass, so it must not count.
float FixedExtent(const Node& child, Axis axis) {
    return FlexibleShare(child) > 0 ? 0 : MemberExtent(child, axis);
}

} // namespace

std::vector<Node*> LayoutGroup::Members() const {
    std::vector<Node*> members;
    for (const auto& child : GetNode().Children()) {
        if (!child->IsActive())
            continue;
        if (const auto element = child->Get<LayoutElement>(); !element || !element->IsIgnored())
            members.push_back(child.get());
    }
    return members;
}

float LayoutGroup::AlignedOffset(Axis axis, float extent) const {
    // Alignment counts upwards but offsets count down from the top, hence the flip. With 100 of
    // inner height and a block of 40, an align of 1 adds nothing to the top padding and an align
    // of 0 adds 60.
    const float share = axis == kHorizontal ? m_Align.x : 1 - m_Align.y;
    return m_Padding[axis] + (InnerExtent(axis) - extent) * share;
}

void LayoutGroup::Put(Node& child, Axis axis, float offset, float extent) const {
    Layout::SetExtent(child, axis, extent);
    const Rect& area = GetNode().GetRect();
    // In a rect from y 0 to 100, an offset of 10 and an extent of 30 give a low edge of 60; a
    // pivot of 0.5 then puts the child's position at 75.
    const float lowEdge = axis == kHorizontal ? area.min.x + offset : area.max.y - offset - extent;
    Vec2 position = child.GetLocalPosition();
    position[axis] = lowEdge + extent * child.GetPivot()[axis];
    child.SetLocalPosition(position);
}

float LineLayout::Measure(Axis axis) const {
    const std::vector<Node*> members = Members();
    float extent = 0;
    for (const Node* child : members) {
        // Spacing goes between members only: three of 20 with a spacing of 5 need 70.
        if (axis == m_Direction)
            extent += FixedExtent(*child, axis) + (child == members.front() ? 0 : m_Spacing);
        else
            extent = std::max(extent, MemberExtent(*child, axis));
    }
    return extent + PaddingAlong(axis);
}

void LineLayout::Arrange(Axis axis) {
    if (axis == m_Direction)
        ArrangeAlong();
    else
        ArrangeAcross(axis);
}

void LineLayout::ArrangeAlong() {
    const Axis axis = m_Direction;
    // Each member's share and extent are looked up once: an extent may be a text or a nested group,
    // measured afresh at every asking. The sums are taken in the order in which `Measure` takes them.
    struct Member {
        Node* node;
        float share;
        float extent;
    };
    std::vector<Member> members;
    float fixed = 0;
    for (Node* child : Members()) {
        const float share = FlexibleShare(*child);
        const float extent = share > 0 ? 0 : MemberExtent(*child, axis);
        fixed += extent + (members.empty() ? 0 : m_Spacing);
        members.push_back({child, share, extent});
    }
    // Adding the padding and taking it off again repeats the rounding of `Measure` followed by
    // `InnerExtent`, so a group exactly as large as its measure finds no room to spare. Do not
    // simplify it away.
    const float needed = fixed + PaddingAlong(axis) - PaddingAlong(axis);
    if (m_Reverse)
        std::ranges::reverse(members);

    float shares = 0;
    for (const Member& member : members)
        shares += member.share;
    // With 300 inside, 100 needed and shares of 1 and 3, the spare 200 is split into 50 and 150.
    // The block then fills the group, so alignment has no effect.
    const float spare = shares > 0 ? std::max(0.f, InnerExtent(axis) - needed) : 0;

    float offset = AlignedOffset(axis, needed + spare);
    for (const auto& [child, share, fixedExtent] : members) {
        const float extent = share > 0 ? spare * share / shares : fixedExtent;
        Put(*child, axis, offset, extent);
        offset += extent + m_Spacing;
    }
}

void LineLayout::ArrangeAcross(Axis axis) {
    for (Node* child : Members()) {
        const float extent = m_Stretch ? InnerExtent(axis) : MemberExtent(*child, axis);
        Put(*child, axis, AlignedOffset(axis, extent), extent);
    }
}

int GridLayout::ColumnCount() const {
    if (m_Columns > 0)
        return m_Columns;
    // Each column but the last is followed by a gap, so one gap is added before dividing: 320
    // inside, with cells of 100 and gaps of 10, gives 330 / 110 = 3. At least one column is kept
    // because callers divide by the count.
    return std::max(
        1, SaturatingCast<int>((InnerExtent(kHorizontal) + m_Spacing.x) / (m_CellSize.x + m_Spacing.x)));
}

float GridLayout::Measure(Axis axis) const {
    const int count = static_cast<int>(Members().size());
    const int columns = ColumnCount();
    const int cells = axis == kHorizontal ? std::min(count, columns) : (count + columns - 1) / columns;
    const float extent = static_cast<float>(cells) * (m_CellSize[axis] + m_Spacing[axis]) - m_Spacing[axis];
    // Without members the extent is minus one gap, which is raised to zero and leaves just the
    // padding.
    return std::max(0.f, extent) + PaddingAlong(axis);
}

void GridLayout::Arrange(Axis axis) {
    const int columns = ColumnCount();
    const float start = AlignedOffset(axis, Measure(axis) - PaddingAlong(axis));
    int index = 0;
    for (Node* child : Members()) {
        // With three columns, the child at index 7 lands in column 1 of row 2, and row 0 is the
        // top one.
        const int cell = axis == kHorizontal ? index % columns : index / columns;
        Put(*child, axis, start + static_cast<float>(cell) * (m_CellSize[axis] + m_Spacing[axis]),
            m_CellSize[axis]);
        ++index;
    }
}

} // namespace quorin
