/*
 * Holds the scroll position in m_Offset and places the content from it. Drags, glides, the wheel
 * and coasting all change it through MoveTo, which raises onScrolled only when the value differs.
 * In each late update a drag has its speed measured, a running glide is left alone, and otherwise
 * Coast carries the motion on and pulls a stretched end back. Stop clears glide and velocity
 * before a new motion begins.
 */
#include "engine/controls/ScrollView.h"

#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace quorin {

REGISTER_COMPONENT(ScrollView)

namespace {

/// How quickly, per second, a flick dies down, a stretched end springs back and a drag's speed is learnt.
constexpr float kScrollFriction = 3;
constexpr float kScrollSpring = 14;
constexpr float kScrollSpeedTracking = 25;
/// The share of a drag that still counts beyond an end.
constexpr float kScrollStretch = 0.35f;
// Coasting slower than this, in offset units per second, stops.
constexpr float kScrollRestingSpeed = 8;
constexpr float kScrollPerNotch = 90;

} // namespace

float ScrollView::GetMaxOffset() const {
    return std::max(0.f, m_Content->GetSize()[GetAxis()] - GetViewExtent());
}

float ScrollView::GetProgress() const {
    return GetMaxOffset() > 0 ? m_Offset / GetMaxOffset() : 0;
}

void ScrollView::JumpTo(float offset) {
    Stop();
    // Taking off the overshoot clamps the offset: with a maximum of 500, 620 becomes 500 and -30
    // becomes 0.
    MoveTo(offset - Overshoot(offset));
}

Tween ScrollView::GlideTo(float offset, float seconds) {
    Stop();
    m_Glide =
        Tweens::Float(*this, m_Offset, offset - Overshoot(offset), seconds, {this, &ScrollView::MoveTo});
    return m_Glide.SetEase(Ease::OutCubic);
}

void ScrollView::Reveal(const Node& node) {
    const Rect bounds = GetNode().GetWorld().Inverse().Apply(node.GetWorldRect());
    const Rect& view = GetNode().GetRect();
    const float before = m_Horizontal ? view.min.x - bounds.min.x : bounds.max.y - view.max.y;
    const float beyond = m_Horizontal ? bounds.max.x - view.max.x : view.min.y - bounds.min.y;
    // A node that sticks out at both ends is aligned to its start.
    JumpTo(m_Offset + (before > 0 ? -before : std::max(0.f, beyond)));
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    // Content that fits refuses the drag, which leaves it to a handler further up.
    return !m_Locked && m_Horizontal == (std::abs(direction.x) > std::abs(direction.y)) && GetMaxOffset() > 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    Stop();
    m_IsDragged = true;
    // Measured from the press rather than the present position, so the content also makes up the
    // distance spent on reaching the drag threshold.
    m_DragOrigin = m_Offset - Along(event.pressPosition);
    m_OffsetLastFrame = m_Offset;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float wanted = m_DragOrigin + Along(event.position);
    // Beyond an end only the stretch share counts: with a maximum of 500, a wanted 600 gives 535.
    MoveTo(wanted - Overshoot(wanted) * (1 - kScrollStretch));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    m_IsDragged = false;
}

bool ScrollView::OnWheel(Vec2 notches) {
    constexpr float kSeconds = 0.15f;
    if (m_Locked || GetMaxOffset() <= 0)
        return false;
    GlideTo(m_Offset + (notches.x - notches.y) * kScrollPerNotch, kSeconds);
    return true;
}

void ScrollView::OnLateUpdate() {
    const float seconds = FrameClock::Instance().UnscaledDeltaTime();
    if (m_IsDragged) {
        const float speed = (m_Offset - std::exchange(m_OffsetLastFrame, m_Offset)) / seconds;
        // Smoothed, so that one uneven frame before the release does not decide the flick. At
        // 0.016 seconds a frame, the velocity moves 40% of the way to the latest speed.
        m_Velocity = std::lerp(m_Velocity, speed, kScrollSpeedTracking * seconds);
    } else if (!m_Glide.IsActive()) {
        Coast(seconds);
    }
    PlaceContent();
}

void ScrollView::OnDisable() {
    m_IsDragged = false;
    // Brings a stretched view back within its ends, as no update will do so while it is disabled.
    JumpTo(m_Offset);
}

void ScrollView::PlaceContent() {
    const Rect& view = GetNode().GetRect();
    const Rect& content = m_Content->GetRect();
    Vec2 position = m_Content->GetLocalPosition();
    // Scrolling forward moves the content left or, since y grows upwards, up.
    if (m_Horizontal)
        position.x = view.min.x - content.min.x - m_Offset;
    else
        position.y = view.max.y - content.max.y + m_Offset;
    m_Content->SetLocalPosition(position);
}

void ScrollView::Stop() {
    m_Glide.Kill();
    m_Velocity = 0;
}

void ScrollView::MoveTo(float offset) {
    if (offset == m_Offset)
        return;
    m_Offset = offset;
    PlaceContent();
    onScrolled();
}

void ScrollView::Coast(float seconds) {
    const float overshoot = Overshoot(m_Offset);
    m_Velocity *= std::exp(-(overshoot == 0 ? kScrollFriction : 2 * kScrollSpring) * seconds);
    if (std::abs(m_Velocity) < kScrollRestingSpeed)
        m_Velocity = 0;
    // The pull shrinks with the overshoot and would never quite close it, so the last unit is
    // taken in one step.
    const float pull = std::abs(overshoot) < 1 ? overshoot : overshoot * kScrollSpring * seconds;
    MoveTo(m_Offset + m_Velocity * seconds - pull);
}

float ScrollView::Overshoot(float offset) const {
    return offset - std::clamp(offset, 0.f, GetMaxOffset());
}

float ScrollView::Along(Vec2 worldPoint) const {
    // Uses the window's own space, because the content's space moves with the offset that is being
    // computed.
    const Vec2 local = GetNode().ToLocal(worldPoint);
    return m_Horizontal ? -local.x : local.y;
}

} // namespace quorin
