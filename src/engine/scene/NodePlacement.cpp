/*
 * Keeps placement lazily: setters store local values and mark the cached placement stale, and the
 * next read computes it again. Staleness spreads from a changed node down to its descendants,
 * while computing asks the parent first, because a rectangle hangs on its parent's. An owed pose
 * is struck before a placement value is changed.
 */
#include "engine/scene/Node.h"

#include <cmath>
#include <numbers>

namespace quorin {

// Settling comes before the comparison: a pose struck later would overwrite the new value, and
// equality must be judged against what the pose leaves behind.
template <class T>
void Node::ChangePlacement(T& member, const T& value) {
    SettlePose();
    if (member == value)
        return;
    member = value;
    InvalidatePlacement();
}

void Node::InvalidatePlacement() const {
    // Placing a node places its ancestors, so below a stale node everything is stale already.
    if (std::exchange(m_PlacementStale, true))
        return;
    for (const auto& child : m_Children)
        child->InvalidatePlacement();
}

Rect Node::AnchorArea() const {
    if (!m_Parent)
        return {};
    const Rect& parent = m_Parent->GetRect();
    return {parent.PointAt(m_Anchors.min), parent.PointAt(m_Anchors.max)};
}

void Node::Place() const {
    const Rect area = AnchorArea();
    // With a parent 100 wide, anchors from 0 to 1 and a delta of -20, the width is 80; a pivot of
    // 0.5 then puts the left edge at -40.
    const Vec2 size = area.Size() + m_SizeDelta;
    const Affine local = Affine::From(area.PointAt(m_Pivot) + m_AnchoredPosition, m_Rotation, m_Scale);
    m_Placement.rect = Rect::FromCorner(-size * m_Pivot, size);
    // The parent's cache can be read directly: AnchorArea has just asked for its rectangle, which
    // brought it up to date.
    m_Placement.world = m_Parent ? m_Parent->m_Placement.world * local : local;
    m_Placement.depth = m_Parent ? m_Parent->m_Placement.depth + m_Depth : m_Depth;
    m_PlacementStale = false;
}

void Node::OwePose(PoseDebtor& debtor, bool isPlaced) const {
    if (m_PoseDebtor != &debtor) {
        SettlePose();
        m_PoseDebtor = &debtor;
    }
    if (isPlaced)
        InvalidatePlacement();
}

Vec3 Node::GetLocalPosition() const {
    SettlePose();
    return {AnchorArea().PointAt(m_Pivot) + m_AnchoredPosition, m_Depth};
}

void Node::SetLocalPosition(Vec3 position) {
    SetLocalPosition(Vec2(position));
    ChangePlacement(m_Depth, position.z);
}

void Node::SetLocalPosition(Vec2 position) {
    SetAnchoredPosition(position - AnchorArea().PointAt(m_Pivot));
}

void Node::SetRotation(float degrees) {
    ChangePlacement(m_Rotation, degrees);
}

void Node::SetScale(Vec2 scale) {
    ChangePlacement(m_Scale, scale);
}

void Node::SetPosition(Vec3 position) {
    SetPosition(Vec2(position));
    ChangePlacement(m_Depth, m_Parent ? position.z - m_Parent->Placed().depth : position.z);
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(m_Parent ? m_Parent->ToLocal(position) : position);
}

Vec2 Node::GetWorldScale() const {
    SettlePose();
    return m_Parent ? m_Parent->GetWorldScale() * m_Scale : m_Scale;
}

void Node::SetWorld(const Affine& world, float depth) {
    SetPosition(Vec3(world.origin, depth));
    const Affine local = m_Parent->GetWorld().Inverse() * world;
    // Without an area the axes give no usable angle, so only the position is taken over.
    if (local.Determinant() == 0)
        return;
    // A mirror is always expressed as a negative x scale, as the game's code expects.
    const float mirror = local.Determinant() < 0 ? -1.f : 1.f;
    SetScale(Vec2(glm::length(local.xAxis) * mirror, glm::length(local.yAxis)));
    // The mirror sits in x, so the y axis alone gives the angle: (-1, 0) yields atan2(1, 0), 90
    // degrees.
    SetRotation(std::atan2(-local.yAxis.x, local.yAxis.y) * 180 / std::numbers::pi_v<float>);
}

void Node::SetAnchors(const Rect& anchors) {
    ChangePlacement(m_Anchors, anchors);
}

void Node::SetPivot(Vec2 pivot) {
    ChangePlacement(m_Pivot, pivot);
}

void Node::SetAnchoredPosition(Vec2 position) {
    ChangePlacement(m_AnchoredPosition, position);
}

void Node::SetSizeDelta(Vec2 delta) {
    ChangePlacement(m_SizeDelta, delta);
}

void Node::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorArea().Size());
}

} // namespace quorin
