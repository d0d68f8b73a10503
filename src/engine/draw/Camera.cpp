/*
 * Keeps the enabled cameras in the order they were enabled and takes the last as the main one.
 * VisibleArea turns that camera's position and half height into a rectangle of the world. Both
 * point conversions go through this rectangle, so one undoes the other.
 */
#include "engine/draw/Camera.h"

#include "engine/base/App.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Register.h"

namespace quorin {
namespace {

struct EnabledCameras {
    std::vector<Ref<Camera>> list;
};

// The height follows from the width: at an aspect of 2, the half height is half of the half width.
float HalfHeightThatFitsWidth() {
    return kReferenceSize.x / kPixelsPerUnit / 2 / App::Get<Screen>().GetAspect();
}

} // namespace

REGISTER_COMPONENT(Camera)

Ref<Camera> Camera::Main() {
    const auto& cameras = App::Get<EnabledCameras>().list;
    return cameras.empty() ? nullptr : cameras.back();
}

Rect Camera::VisibleArea() {
    const Ref<Camera> camera = Main();
    const Vec2 center = camera ? Vec2(camera->GetNode().GetPosition()) : Vec2(0);
    const float height = 2 * (camera ? camera->GetHalfHeight() : HalfHeightThatFitsWidth());
    return Rect::FromCenter(center, {height * App::Get<Screen>().GetAspect(), height});
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) {
    return VisibleArea().PointAt(screenPoint / App::Get<Screen>().GetSize());
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) {
    const Rect area = VisibleArea();
    return (worldPoint - area.min) / area.Size() * App::Get<Screen>().GetSize();
}

float Camera::GetHalfHeight() const {
    return m_HalfHeight > 0 ? m_HalfHeight : HalfHeightThatFitsWidth();
}

void Camera::OnEnable() {
    App::Get<EnabledCameras>().list.emplace_back(this);
}

// Removing the last entry makes the camera enabled before it the main one again.
void Camera::OnDisable() {
    std::erase(App::Get<EnabledCameras>().list, this);
}

} // namespace quorin
