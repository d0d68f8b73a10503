#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace quorin {

/// Looks straight at the world from its node's position. The one enabled last is the main camera.
class Camera : public Component {
public:
    static Ref<Camera> Main();

    /// The part of the world on the screen. Without a camera, that around the origin.
    static Rect VisibleArea();
    static Vec2 ScreenToWorld(Vec2 screenPoint);
    static Vec2 WorldToScreen(Vec2 worldPoint);

    /// In world units. Until it is set, the reference width fills the screen.
    float GetHalfHeight() const;
    void SetHalfHeight(float units) { m_HalfHeight = units; }

private:
    FIELDS(m_HalfHeight)

    void OnEnable() override;
    void OnDisable() override;

    float m_HalfHeight = 0;
};

} // namespace quorin
