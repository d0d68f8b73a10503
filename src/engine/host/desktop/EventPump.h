#pragma once

#include <optional>

#include "engine/base/Geometry.h"

#include "engine/input/Input.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace quorin {

class Window;

/// Turns what happens to the window into `Input` events, and into the pause and quit of `Device`.
class EventPump {
public:
    explicit EventPump(const Window& window);

    /// Takes everything that has happened since the last call.
    void Poll();
    /// Sleeps until something happens, then takes it.
    void Wait();

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void HandleKeyDown(const SDL_KeyboardEvent& key);
    void PushPointer(InputEvent::Kind kind, int x, int y);
    void FollowTextEntry();

    const Window& m_Window;
    std::optional<Vec2> m_TextCaret;
};

} // namespace quorin
