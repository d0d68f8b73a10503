#pragma once

#include "engine/controls/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace quorin {

/// The base of controls that are pressed. It needs something that takes taps on its node or below it.
class Pressable : public Component, public PointerHandler {
public:
    /// A control with a press animation of its own passes 1.
    explicit Pressable(float pressScale = 0.92f) : m_PressScale(pressScale) {}

    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    void OnBuilt() override;
    void OnDisable() override;

private:
    FIELDS(m_Interactable, m_PressScale, m_DisabledLook)

    void Squash(bool pressed);

    bool m_Interactable = true;
    float m_PressScale;
    /// Shown only while the control is not interactable.
    OptionalRef<Node> m_DisabledLook;
    Tween m_Squash;
    bool m_IsSquashed = false;
    Vec2 m_RestScale{1, 1};
};

} // namespace quorin
