#pragma once

#include "core/base/MonoSingleton.h"
#include "core/input/ISortingInput2D.h"
#include "engine/base/Signal.h"
#include "engine/draw/HitTest.h"

#include <optional>

namespace quorin {

/// Port: hears of every press, whatever it lands on.
class TapObserver {
public:
    virtual ~TapObserver() = default;

    virtual void OnTap() = 0;
};

/// Turns the pointer into presses, drags and releases for whoever listens, and brings taps to the
/// front-most sprite that takes them. Positions are screen pixels.
class InputManager : public MonoSingleton<InputManager> {
public:
    /// A pointer must move further than this to start a drag.
    static constexpr float DRAG_EVENT_THRESHOLD = 1;

    /// The sprite that a press would reach now. It must lie in front of the rearmost UI under the pointer.
    static Ref<ISortingInput2D> GetClickTarget();
    static Ref<ISortingInput2D> GetClickTargetAt(Vec2 screenPoint);
    /// The same among the hits of one point, front to back, as `HitTest` gives them.
    static Ref<ISortingInput2D> GetClickTargetAmong(const std::vector<Hit>& hits);

    bool IsMouseDown = false;
    Vec2 MouseDownPosition{0, 0};
    /// From the press to the pointer. It is kept after the release.
    Vec2 DragDelta{0, 0};

    /// At the press, not at the release.
    Signal<> onClick;
    /// True at the press and false at the release.
    Signal<bool> onPress;
    Signal<> onDragStart;
    /// Every frame of a drag, with `DragDelta`.
    Signal<Vec2> onDragUpdate;
    Signal<> onDragComplete;

private:
    void OnUpdate() override;
    void Press(Vec2 pointer);
    void Hold(Vec2 pointer);
    void Release();

    bool HasSendDragStartEvent_ = false;
    /// It owns the press until the release, even if the pointer leaves it.
    Ref<ISortingInput2D> m_CurrentClickTarget;
    /// Real time. Unset for a target that the pointer only slid onto.
    std::optional<double> m_GetClickTargetTime;
};

} // namespace quorin
