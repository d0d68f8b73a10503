/*
 * Replays the frame's input events in order and turns them into calls on handlers, found by
 * walking up from the topmost hit node. A press remembers the touched node and the node that
 * handles the tap, a move past the threshold trades the touched node for a drag handler, and a
 * release clears all three and settles whether it was a click. Handlers may change the scene, so
 * references are tested again after calls to them.
 */
#include "engine/controls/PointerDispatcher.h"

#include "engine/base/App.h"
#include "engine/draw/Camera.h"
#include "engine/draw/HitTest.h"
#include "engine/input/Input.h"

namespace quorin {
namespace {

/// In world units: ten reference pixels.
constexpr float kDragThreshold = 0.1f;

template <class Handler>
std::vector<Ref<Handler>> RunningHandlers(const Ref<Node>& node) {
    // A copy of the node's handlers without those that are inactive or disabled. A null node gives
    // an empty list.
    std::vector<Ref<Handler>> handlers = node ? node->GetAll<Handler>() : std::vector<Ref<Handler>>();
    std::erase_if(handlers, [](const Ref<Handler>& handler) {
        return !handler.template As<Component>()->IsActiveAndEnabled();
    });
    return handlers;
}

/// The nearest drag handler at or above a node that passes a test.
template <class Predicate>
Ref<DragHandler> FindDragHandler(Ref<Node> node, Predicate accepts) {
    for (; node; node = node->GetParent())
        for (const Ref<DragHandler>& handler : RunningHandlers<DragHandler>(node))
            if (accepts(*handler))
                return handler;
    return {};
}

} // namespace

void PointerDispatcher::Run() {
    const Input& input = App::Get<Input>();
    Guarded("a control", [&] {
        for (const InputEvent& event : input.Events()) {
            m_Event.position = Camera::ScreenToWorld(event.position);
            switch (event.kind) {
            case InputEvent::Kind::PointerDown:
                Press();
                break;
            case InputEvent::Kind::PointerMove:
                Move();
                break;
            case InputEvent::Kind::PointerUp:
                Release();
                break;
            case InputEvent::Kind::Wheel:
                Wheel(event.wheel);
                break;
            default:
                break;
            }
        }
    });
}

Ref<Node> PointerDispatcher::HandlerFor(Ref<Node> hit) {
    while (hit && RunningHandlers<PointerHandler>(hit).empty())
        hit = hit->GetParent();
    return hit;
}

Ref<Node> PointerDispatcher::TopHit() const {
    const std::vector<Hit> hits = m_Enabled ? HitTestWorld(m_Event.position) : std::vector<Hit>();
    return hits.empty() ? Ref<Node>() : hits.front().node;
}

void PointerDispatcher::Press() {
    m_Event.pressPosition = m_Event.position;
    // Recorded even while disabled, whereas TopHit then finds nothing and the press reaches no
    // control.
    m_HitsAtPress = HitTestWorld(m_Event.position);
    m_Touched = TopHit();
    m_Pressed = HandlerFor(m_Touched);
    m_IsOverPressed = true;
    Send(m_Pressed, &PointerHandler::OnPointerDown);
}

void PointerDispatcher::Move() {
    // BeginDrag empties m_Touched, so a drag handler is sought once per press, found or not. With
    // a threshold of 0.1, a slide of 0.08 is still a tap and one of 0.15 tries to drag.
    if (m_Touched && glm::distance(m_Event.position, m_Event.pressPosition) > kDragThreshold)
        BeginDrag();
    if (m_Dragged)
        m_Dragged->OnDrag(m_Event);
    // The flag makes the exit a single event. Sliding back on sends nothing, yet a release there
    // still counts as a click.
    if (m_Pressed && m_IsOverPressed && HandlerFor(TopHit()) != m_Pressed) {
        m_IsOverPressed = false;
        Send(m_Pressed, &PointerHandler::OnPointerExit);
    }
}

void PointerDispatcher::BeginDrag() {
    const Vec2 direction = m_Event.position - m_Event.pressPosition;
    m_Dragged = FindDragHandler(std::exchange(m_Touched, {}),
                                [direction](DragHandler& handler) { return handler.AcceptsDrag(direction); });
    if (!m_Dragged)
        return;
    // A drag handled by another node ends the press without a click. If one node handles both, the
    // press goes on beside the drag.
    if (m_Pressed != &m_Dragged.As<Component>()->GetNode())
        Send(std::exchange(m_Pressed, {}), &PointerHandler::OnPointerUp);
    if (m_Dragged)
        m_Dragged->OnBeginDrag(m_Event);
}

void PointerDispatcher::Release() {
    // Taken out of the members first, so that the handlers called below find no press or drag in
    // progress.
    const Ref<Node> pressed = std::exchange(m_Pressed, {});
    const Ref<DragHandler> dragged = std::exchange(m_Dragged, {});
    m_Touched.Reset();
    // Decided before OnPointerUp runs, as that may move or hide what lies under the pointer.
    const bool isClick = pressed && HandlerFor(TopHit()) == pressed;
    Send(pressed, &PointerHandler::OnPointerUp);
    if (isClick)
        Send(pressed, &PointerHandler::OnPointerClick);
    if (dragged)
        dragged->OnEndDrag(m_Event);
}

void PointerDispatcher::Wheel(Vec2 notches) {
    // The search is also the delivery: OnWheel serves as the test, so handlers are tried upwards
    // until one returns true.
    if (!m_Dragged)
        FindDragHandler(TopHit(), [notches](DragHandler& handler) { return handler.OnWheel(notches); });
}

void PointerDispatcher::Send(const Ref<Node>& node, void (PointerHandler::*call)(const PointerEvent&)) const {
    for (const Ref<PointerHandler>& handler : RunningHandlers<PointerHandler>(node))
        if (handler)
            Guarded("a control", [&] { (*handler.*call)(m_Event); });
}

} // namespace quorin
