#pragma once

#include "core/log/LLog.h"
#include "engine/scene/Node.h"

namespace quorin {

// Each of these sets one coordinate and keeps the others.
void SetPositionX(Node& node, float x);
void SetPositionY(Node& node, float y);
void SetPositionZ(Node& node, float z);
void SetLocalPositionX(Node& node, float x);
void SetLocalPositionY(Node& node, float y);
void SetLocalPositionZ(Node& node, float z);
void SetAnchoredPositionX(Node& node, float x);
void SetAnchoredPositionY(Node& node, float y);

/// Puts the node at its parent's origin, at full size.
void ResetPlacement(Node& node);
/// The same, and upright.
void InitTransformLocal(Node& node);

/// Destroys the children, last first, at the end of the frame or at once.
void RemoveAllChild(Node& parent, const Ref<Node>& exclude = {}, bool isImmediate = false);

/// Shows or hides a node, or the node of a component, if it is there.
template <class T>
void SetActiveTry(const Ref<T>& target, bool active) {
    if (!target)
        return;
    if constexpr (std::same_as<T, Node>)
        target->SetActive(active);
    else
        target->GetNode().SetActive(active);
}

/// Shows or hides a list of nodes or components. One that is missing is an error, and is skipped.
template <class T>
void ToggleVisible(const std::vector<Ref<T>>& targets, bool visible) {
    for (const Ref<T>& target : targets) {
        if (!target)
            LLog::e("ToggleChildVisibleFail", "Null");
        SetActiveTry(target, visible);
    }
}

/// The node's size in the world, centred on its position whatever its pivot. Mirroring turns it inside out.
Rect WorldRect(const Node& node);
/// Whether the two `WorldRect`s overlap. With `allowInverse`, mirrored nodes count as if they were not.
bool Overlaps(const Node& a, const Node& b, bool allowInverse = false);

Vec2 GetRandomWorldPoint(const Rect& worldArea);
inline Vec2 GetRandomWorldPoint(const Node& range) {
    return GetRandomWorldPoint(range.GetWorldRect());
}

} // namespace quorin
