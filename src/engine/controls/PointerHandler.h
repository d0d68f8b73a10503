#pragma once

#include "engine/base/Geometry.h"

namespace quorin {

/// Positions are in the world.
struct PointerEvent {
    Vec2 position{};
    Vec2 pressPosition{};
};

/// For components that take taps. Events go to the nearest node, at or above the hit, that has one.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Always follows a press, wherever the pointer is by then, and also when a drag takes over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The pointer has slid off while it is still down.
    virtual void OnPointerExit(const PointerEvent&) {}
    /// Pressed and released on this control, with no drag of another in between.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// For components that follow a moving pointer. The nearest one that accepts the drag gets it.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Positive y is away from the player. False passes the turn to the next handler above.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }
};

} // namespace quorin
