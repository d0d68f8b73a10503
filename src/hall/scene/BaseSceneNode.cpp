/*
 * Keeps track of which area has the camera and hands that focus over as a swipe or glide proceeds.
 * Move places the camera between two areas and, at either end, lets Focus record the new holder,
 * centre the camera and tell listeners. The holder is a single reference shared by all areas.
 */
#include "hall/scene/BaseSceneNode.h"

#include "core/events/MEventCentre.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Register.h"
#include "ui/root/GuideState.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace quorin {

REGISTER_COMPONENT(BaseSceneNode)

namespace {

struct SceneFocus {
    Ref<BaseSceneNode> node;
};

} // namespace

Ref<BaseSceneNode> BaseSceneNode::CurrentFocusNode() {
    return App::Get<SceneFocus>().node;
}

void BaseSceneNode::SetCameraFocus(Vec2 targetPos) {
    if (const Ref<Camera> camera = Camera::Main())
        camera->GetNode().SetPosition(targetPos);
}

void BaseSceneNode::SetCameraFocus() {
    if (const Ref<BaseSceneNode> current = CurrentFocusNode())
        SetCameraFocus(Vec2(current->GetNode().GetPosition()));
}

std::optional<Rect> BaseSceneNode::SpanAround(Vec2 worldPoint) {
    Ref<BaseSceneNode> area = CurrentFocusNode();
    if (!area || !area->GetNode().IsActiveInTree())
        return std::nullopt;
    const auto xOf = [](const Ref<BaseSceneNode>& node) { return node->GetNode().GetPosition().x; };
    // Starts from the leftmost area, so that the loop below meets the borders in rising order.
    while (const Ref<BaseSceneNode> left = area->Left())
        area = left;
    constexpr float kNoEnd = std::numeric_limits<float>::max();
    for (; area; area = area->Right()) {
        const Ref<BaseSceneNode> left = area->Left(), right = area->Right();
        const float x = xOf(area);
        // Areas at x 0 and 10 meet at 5: a point at 4 falls in the first, and one at 5 in the
        // second. The outermost areas have no outer border.
        const float from = left ? (xOf(left) + x) / 2 : -kNoEnd, to = right ? (x + xOf(right)) / 2 : kNoEnd;
        if (worldPoint.x < to)
            return Rect{{from, -kNoEnd}, {to, kNoEnd}};
    }
    return std::nullopt;
}

void BaseSceneNode::Move(const Ref<BaseSceneNode>& from, const Ref<BaseSceneNode>& to, float lerp) {
    if (!from || !to)
        return;
    const Vec2 start(from->GetNode().GetPosition());
    const Vec2 end(to->GetNode().GetPosition());
    SetCameraFocus(start + (end - start) * std::clamp(lerp, 0.f, 1.f));

    const bool hasFocus = from == CurrentFocusNode();
    if (lerp > 0 && hasFocus) {
        // Remembered because LoseFocust runs while the focus itself stays put; a return to 0 then
        // calls OnFocus once, not at every step.
        from->m_LeavingFocus = true;
        from->LoseFocust();
    }
    if (lerp >= 1)
        to->Focus();
    else if (lerp <= 0 && hasFocus && std::exchange(from->m_LeavingFocus, false))
        // The swipe sprang back: the area never lost the focus, but it was told that it would.
        from->OnFocus();
    else if (lerp <= 0)
        from->Focus();
}

void BaseSceneNode::Focus() {
    // Nothing happens for the current holder, which is why Move calls OnFocus itself after a
    // spring back.
    if (CurrentFocusNode() == this || !CanFocusThis())
        return;
    // Set before the camera moves and the event goes out, since both SetCameraFocus and listeners
    // may ask for the current area.
    App::Get<SceneFocus>().node = this;
    m_LeavingFocus = false;
    SetCameraFocus();
    MEventCentre::Broadcast(MEventType::OnSceneNodeFocused, OnSceneNodeFocusedArgs{this});
    OnFocus();
    HideGuideHint();
}

} // namespace quorin
