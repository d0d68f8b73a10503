/*
 * Shrinks the control by a tween while it is pressed and lets it spring back on release, exit or
 * disable. m_IsSquashed keeps repeated events from starting the same tween twice.
 */
#include "engine/controls/Pressable.h"

#include "engine/draw/CanvasGroup.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tweens.h"

namespace quorin {

REGISTER_COMPONENT(Pressable)

bool Pressable::IsInteractable() const {
    return m_Interactable && CanvasGroup::AllowsUse(GetNode());
}

void Pressable::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    if (m_DisabledLook)
        m_DisabledLook->SetActive(!interactable);
}

void Pressable::OnPointerDown(const PointerEvent&) {
    Squash(IsInteractable());
}

void Pressable::OnPointerUp(const PointerEvent&) {
    Squash(false);
}

void Pressable::OnPointerExit(const PointerEvent&) {
    Squash(false);
}

void Pressable::OnBuilt() {
    SetInteractable(m_Interactable);
}

void Pressable::OnDisable() {
    Squash(false);
    // Ends the release tween at once, rather than leaving it half played on a disabled control.
    m_Squash.Complete();
}

void Pressable::Squash(bool pressed) {
    constexpr float kPressSeconds = 0.06f;
    constexpr float kReleaseSeconds = 0.16f;
    if (m_PressScale == 1 || pressed == m_IsSquashed)
        return;
    m_IsSquashed = pressed;
    // While a tween still runs, the scale is somewhere between pressed and rest. Taking it as the
    // rest scale would shrink the control a little with each quick tap.
    if (pressed && !m_Squash.IsActive())
        m_RestScale = GetNode().GetScale();
    m_Squash.Kill();
    m_Squash = pressed ? Tweens::Scale(GetNode(), m_RestScale * m_PressScale, kPressSeconds)
                       : Tweens::Scale(GetNode(), m_RestScale, kReleaseSeconds).SetEase(Ease::OutBack);
}

} // namespace quorin
