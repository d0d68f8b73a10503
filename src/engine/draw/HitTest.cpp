/*
 * Turns a point of the screen into one of the world and lists the nodes that take a tap there.
 */
#include "engine/draw/HitTest.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/draw/list/SceneOrder.h"
#include "engine/scene/Scene.h"

namespace quorin {

std::vector<Hit> HitTest(Vec2 screenPoint) {
    // A point off the screen would still map to a place in the world, so it is turned away before
    // the conversion.
    if (!Rect::FromCorner({0, 0}, App::Get<Screen>().GetSize()).Contains(screenPoint))
        return {};
    return HitTestWorld(Camera::ScreenToWorld(screenPoint));
}

std::vector<Hit> HitTestWorld(Vec2 worldPoint) {
    SceneOrder order;
    std::vector<Hit> hits;
    for (const SceneOrder::Item& item : order.FindTapTakers(Scene::Instance().Root(), worldPoint))
        hits.push_back({item.node, item.drawable ? HitKind::Graphic : HitKind::HitBox});
    // The items come in drawing order, back to front, and callers expect the front one first.
    std::ranges::reverse(hits);
    return hits;
}

} // namespace quorin
