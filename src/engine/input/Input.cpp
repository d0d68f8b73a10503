#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace quorin {
namespace {

bool IsPointerEvent(const InputEvent& event) {
    using enum InputEvent::Kind;
    return event.kind == PointerDown || event.kind == PointerMove || event.kind == PointerUp;
}

} // namespace

void Input::Push(InputEvent event) {
    // Only the last of a run of moves matters, and a fast mouse sends dozens to a frame.
    constexpr auto kMove = InputEvent::Kind::PointerMove;
    if (event.kind == kMove && !m_Queue.empty() && m_Queue.back().kind == kMove) {
        m_Queue.pop_back();
    }
    m_Queue.push_back(std::move(event));
}

void Input::BeginFrame() {
    m_Events.clear();
    while (!m_Queue.empty() && !MustWait(m_Queue.front())) {
        Take(std::move(m_Queue.front()));
        m_Queue.pop_front();
    }
}

bool Input::Has(InputEvent::Kind kind) const {
    return std::ranges::find(m_Events, kind, &InputEvent::kind) != m_Events.end();
}

bool Input::WasKeyPressed(std::string_view name) const {
    return std::ranges::any_of(m_Events, [name](const InputEvent& event) {
        return event.kind == InputEvent::Kind::Key && event.text == name;
    });
}

bool Input::MustWait(const InputEvent& event) const {
    if (!IsPointerEvent(event)) {
        return false;
    }
    return WasReleased() || (WasPressed() && event.position != m_Position);
}

void Input::Take(InputEvent event) {
    if (IsPointerEvent(event)) {
        m_Position = event.position;
    }
    event.position = m_Position;

    const bool isDown = event.kind == InputEvent::Kind::PointerDown;
    if (isDown || event.kind == InputEvent::Kind::PointerUp) {
        // A window can be sent the release of a press that began elsewhere.
        if (std::exchange(m_IsHeld, isDown) == isDown) {
            return;
        }
    }
    m_Events.push_back(std::move(event));
}

} // namespace quorin
