#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/base/Geometry.h"

struct SDL_Window;

namespace quorin {

/// The game's one window, with the video system around it. It starts hidden.
class Window {
public:
    enum class Mode {
        OnDisplay,
        Offscreen, ///< Needs no display; for screenshots.
    };

    /// Without a size the window takes the shape of a phone and most of the display's height; a size that
    /// the display cannot hold is shrunk to fit it, in the same shape. Throws when there is no display.
    /// `displayOpened`, if given, is called once the display is open, before the window and its drawing,
    /// which take far longer: what it starts on another thread runs beside them.
    Window(Mode mode, std::optional<glm::ivec2> size, const std::function<void()>& displayOpened = {});

    /// `wanted`, or the largest window of its shape that takes no more than the usual share of the
    /// display's usable height and no more than its width.
    static glm::ivec2 FitToDisplay(glm::ivec2 wanted, glm::ivec2 usable);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* Handle() const { return m_Handle; }
    void Show();
    /// Whether the window has been shown in the colour behind the game as it opened.
    bool IsBackdropShown() const { return m_IsBackdropShown; }
    /// Gives the window a sprite as its icon.
    void SetIcon(std::string_view spriteName);

    /// Between window points from the top left and `Screen` units from the bottom left. The screen
    /// is centred in the window and keeps its shape.
    Vec2 ToScreen(Vec2 point, Vec2 screenSize) const;
    Vec2 FromScreen(Vec2 position, Vec2 screenSize) const;

private:
    Vec2 Size() const;

    SDL_Window* m_Handle = nullptr;
    bool m_IsBackdropShown = false;
};

} // namespace quorin
