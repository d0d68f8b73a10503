#pragma once

#include "engine/controls/PointerHandler.h"
#include "engine/draw/HitTest.h"
#include "engine/scene/Node.h"

namespace quorin {

/// Turns the frame's raw input into presses, clicks and drags on controls.
class PointerDispatcher {
public:
    void Run();

    /// The node whose handlers would get a tap on `hit`.
    static Ref<Node> HandlerFor(Ref<Node> hit);

    /// While disabled, no control hears of the pointer. A press in progress is still released.
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    bool IsEnabled() const { return m_Enabled; }

    /// What lay under the pointer at the last press, before any control heard of it: a control that
    /// closes its popup at once must not leave the same tap to what was behind the popup.
    const std::vector<Hit>& HitsAtPress() const { return m_HitsAtPress; }

private:
    Ref<Node> TopHit() const;
    void Press();
    void Move();
    void BeginDrag();
    void Release();
    void Wheel(Vec2 notches);
    void Send(const Ref<Node>& node, void (PointerHandler::*call)(const PointerEvent&)) const;

    bool m_Enabled = true;
    PointerEvent m_Event;
    /// What was hit by the press, until it is released or a drag begins.
    Ref<Node> m_Touched;
    Ref<Node> m_Pressed;
    bool m_IsOverPressed = false;
    Ref<DragHandler> m_Dragged;
    std::vector<Hit> m_HitsAtPress;
};

} // namespace quorin
