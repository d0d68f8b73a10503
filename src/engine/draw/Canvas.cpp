/*
 * Tells whether a canvas is topmost, and lays one that follows the camera over the visible part of
 * the world.
 */
#include "engine/draw/Canvas.h"

#include "engine/draw/Camera.h"
#include "engine/draw/ClipRect.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SortingGroup.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(Sortable)
REGISTER_COMPONENT(SortingGroup)
REGISTER_COMPONENT(Canvas)
REGISTER_COMPONENT(Raycaster)
REGISTER_COMPONENT(ClipRect)

bool Canvas::IsRoot() const {
    const Ref<Node> parent = GetNode().GetParent();
    return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::SetFollowsCamera(bool follows) {
    m_FollowsCamera = follows;
    FitToCamera();
}

void Canvas::FitToCamera() {
    if (!m_FollowsCamera)
        return;
    // The size is worked out from the screen alone, so that rounding never resizes a moving canvas.
    const float aspect = App::Get<Screen>().GetAspect();
    // One axis keeps its reference length and the other grows: on a screen wider than the
    // reference shape, y * aspect exceeds the reference x, while x / aspect stays below the
    // reference y.
    const Vec2 size = glm::max(kReferenceSize, Vec2(kReferenceSize.y * aspect, kReferenceSize.x / aspect));
    const Rect area = Camera::VisibleArea();
    Node& node = GetNode();
    node.SetSize(size);
    // Size and area both have the screen's aspect, so the ratio of the heights fits the width too.
    node.SetScale(area.Size().y / size.y);
    node.SetPosition(area.Center());
}

} // namespace quorin
