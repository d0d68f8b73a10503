#pragma once

#include <span>
#include <vector>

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

    /// Each copy to the display waits for the display to take it: a copy of the bounds of two rectangles
    /// costs less than the second wait while it adds fewer than this many pixels to theirs.
    static constexpr int kPixelsForACopy = 96 * 96;
    /// Fewer rectangles that cover all of `rects` (and overlap where that costs nothing), two joined into
    /// their bounds while that adds fewer than `spare` pixels; what lies between them is the picture too.
    static std::vector<SDL_Rect> Join(std::span<const SDL_Rect> rects, int spare = kPixelsForACopy);

private:
    using CopyFunction = void(void* display, unsigned long drawable, int x, int y, int width, int height);

    SDL_Window* m_Window;
    CopyFunction* m_Copy = nullptr;
    void* m_Display = nullptr;
    unsigned long m_Drawable = 0;
};

} // namespace quorin
