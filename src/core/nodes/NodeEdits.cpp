/*
 * Small edits and measurements of scene nodes. The coordinate setters read the whole vector,
 * replace one part and write it back through the node's own setter. The overlap test works on
 * rectangles from WorldRect, whose corners may be swapped on a mirrored node.
 */
#include "core/nodes/NodeEdits.h"

#include "core/math/RandomPicks.h"

namespace quorin {
namespace {

// The vector comes in by value, so the change is made to a copy and the caller still has to store
// it.
template <class Vector>
Vector WithCoordinate(Vector vector, float Vector::* axis, float value) {
    vector.*axis = value;
    return vector;
}

// Sorts the corners on each axis: min (5, -2) and max (-5, 2) become min (-5, -2) and max (5, 2).
Rect RightWayOut(const Rect& rect) {
    return {glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)};
}

} // namespace

void SetPositionX(Node& node, float x) {
    node.SetPosition(WithCoordinate(node.GetPosition(), &Vec3::x, x));
}

void SetPositionY(Node& node, float y) {
    node.SetPosition(WithCoordinate(node.GetPosition(), &Vec3::y, y));
}

void SetPositionZ(Node& node, float z) {
    node.SetPosition(WithCoordinate(node.GetPosition(), &Vec3::z, z));
}

void SetLocalPositionX(Node& node, float x) {
    node.SetLocalPosition(WithCoordinate(node.GetLocalPosition(), &Vec3::x, x));
}

void SetLocalPositionY(Node& node, float y) {
    node.SetLocalPosition(WithCoordinate(node.GetLocalPosition(), &Vec3::y, y));
}

void SetLocalPositionZ(Node& node, float z) {
    node.SetLocalPosition(WithCoordinate(node.GetLocalPosition(), &Vec3::z, z));
}

void SetAnchoredPositionX(Node& node, float x) {
    node.SetAnchoredPosition({x, node.GetAnchoredPosition().y});
}

void SetAnchoredPositionY(Node& node, float y) {
    node.SetAnchoredPosition({node.GetAnchoredPosition().x, y});
}

void ResetPlacement(Node& node) {
    node.SetLocalPosition(Vec3(0));
    node.SetScale(1);
}

void InitTransformLocal(Node& node) {
    ResetPlacement(node);
    node.SetRotation(0);
}

void RemoveAllChild(Node& parent, const Ref<Node>& exclude, bool isImmediate) {
    // A list of its own, holding references, so that destroying children does not disturb the
    // loop.
    const std::vector<Ref<Node>> children = parent.GetChildren();
    for (const Ref<Node>& child : children | std::views::reverse) {
        // With the default empty `exclude`, no existing child is spared.
        if (!child || child == exclude)
            continue;
        if (isImmediate)
            child->DestroyNow();
        else
            child->Destroy();
    }
}

Rect WorldRect(const Node& node) {
    return Rect::FromCenter(node.GetPosition(), node.GetSize() * node.GetWorldScale());
}

bool Overlaps(const Node& a, const Node& b, bool allowInverse) {
    // Both sides are put right, since either node may be the mirrored one.
    if (allowInverse)
        return RightWayOut(WorldRect(a)).Overlaps(RightWayOut(WorldRect(b)));
    return WorldRect(a).Overlaps(WorldRect(b));
}

// Picks each axis independently, and gives a point in the plane without a depth.
Vec2 GetRandomWorldPoint(const Rect& worldArea) {
    return {RandomRange(worldArea.min.x, worldArea.max.x), RandomRange(worldArea.min.y, worldArea.max.y)};
}

} // namespace quorin
