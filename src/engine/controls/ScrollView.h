#pragma once

#include "engine/base/Signal.h"
#include "engine/controls/PointerHandler.h"
#include "engine/layout/Layout.h"
#include "engine/tween/Tween.h"

namespace quorin {

/// Slides a child along one axis, by drag, inertia and mouse wheel. Its own node is the window onto that
/// child, and usually has a ClipRect and a clear Image to take taps.
class ScrollView : public Component, public DragHandler {
public:
    Axis GetAxis() const { return m_Horizontal ? kHorizontal : kVertical; }
    Node& GetContent() const { return *m_Content; }

    /// How far the content is scrolled from its top or left end.
    float GetOffset() const { return m_Offset; }
    float GetMaxOffset() const;
    /// Stops any motion. The offset is kept within the content.
    void JumpTo(float offset);
    Tween GlideTo(float offset, float seconds);
    /// Scrolls no further than needed to show a node of the content whole.
    void Reveal(const Node& node);

    /// The offset as a fraction: 0 at the start, 1 at the end.
    float GetProgress() const;
    void SetProgress(float progress) { JumpTo(progress * GetMaxOffset()); }

    /// A locked view ignores the player but still obeys code.
    void SetLocked(bool locked) { m_Locked = locked; }

    bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;

    void OnLateUpdate() override;
    void OnDisable() override;

    Signal<> onScrolled;

protected:
    float GetViewExtent() const { return GetNode().GetSize()[GetAxis()]; }
    float GetVelocity() const { return m_Velocity; }
    /// Puts the content where the offset says. Runs in every frame, since sizes may have changed.
    virtual void PlaceContent();

private:
    FIELDS(m_Content, m_Horizontal, m_Locked)

    void Stop();
    void MoveTo(float offset);
    void Coast(float seconds);
    float Overshoot(float offset) const;
    /// A world point's place along the axis, growing in the direction that scrolls forward.
    float Along(Vec2 worldPoint) const;

    Ref<Node> m_Content;
    bool m_Horizontal = false;
    bool m_Locked = false;

    float m_Offset = 0;
    float m_Velocity = 0;
    bool m_IsDragged = false;
    /// The offset under a pointer at 0 along the axis.
    float m_DragOrigin = 0;
    float m_OffsetLastFrame = 0;
    Tween m_Glide;
};

} // namespace quorin
