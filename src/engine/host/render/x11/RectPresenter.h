#pragma once

#include <span>

#include <SDL.h>

namespace quorin {

/// Shows rectangles of the window's back buffer without swapping it, where the driver can: the back buffer
/// then keeps the picture from one frame to the next, and only what changed is drawn and sent to the
/// display. Without it, the picture is kept in a texture and the whole window is shown each time.
class RectPresenter {
public:
    /// Looks for the means on the window's current OpenGL context.
    explicit RectPresenter(SDL_Window* window);

    bool IsAvailable() const { return m_Copy != nullptr; }
    /// Rectangles from the top left of the window, in the pixels that the renderer draws.
    void Present(std::span<const SDL_Rect> rects) const;

private:
    using CopyFunction = void(void* display, unsigned long drawable, int x, int y, int width, int height);

    SDL_Window* m_Window;
    CopyFunction* m_Copy = nullptr;
    void* m_Display = nullptr;
    unsigned long m_Drawable = 0;
};

} // namespace quorin
