#pragma once

#include <chrono>
#include <optional>

#include "engine/base/Geometry.h"

#include "engine/host/desktop/x11/CoverWatch.h"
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
    /// Sleeps until something happens or the time comes, and leaves what happened to the next `Poll`.
    void WaitUntil(std::chrono::steady_clock::time_point time);

    /// Hidden, or covered by other windows, so that nothing drawn would be seen.
    bool IsOutOfSight() const { return m_IsHidden || m_Cover.IsCovered(); }
    /// What the window lost since the last call: its pixels, as when it is uncovered or shown again, or its
    /// picture, as when it is resized and the driver fits its buffers to the new size.
    enum class Exposure { None, Pixels, Picture };
    Exposure TakeExposure(std::chrono::steady_clock::time_point now);
    /// Whether the window has the keyboard, the window that the player uses.
    bool IsFocused() const;
    /// When the player last pressed, moved, scrolled or typed.
    std::chrono::steady_clock::time_point LastInput() const { return m_LastInput; }

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void HandleKeyDown(const SDL_KeyboardEvent& key);
    void PushPointer(InputEvent::Kind kind, int x, int y);
    /// Has SDL take text while a field has the caret; called before every read of the system's events.
    void FollowTextEntry();

    const Window& m_Window;
    std::optional<Vec2> m_TextCaret;
    CoverWatch m_Cover;
    bool m_IsHidden = false;
    bool m_IsExposed = false;
    bool m_IsResized = false;
    /// A resize is taken as an exposure again this long after it, once the driver has fitted its buffers.
    std::optional<std::chrono::steady_clock::time_point> m_ResizeSettles;
    std::chrono::steady_clock::time_point m_LastInput = std::chrono::steady_clock::now();
};

} // namespace quorin
