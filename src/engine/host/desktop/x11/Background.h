#pragma once

#include <SDL.h>

namespace quorin {

/// Gives the window a background of `colour`, which the display itself paints wherever the window shows
/// something that nothing has drawn: all of it as it maps, before the driver has presented anything, and
/// what it gains as it grows. Only X11 can, and only on a visual of true colours; elsewhere it answers false.
/// Apart from the rest of the desktop code because the X11 headers define names such as `None` and `Bool`
/// as macros.
bool PaintBehind(SDL_Window* window, SDL_Color colour);

} // namespace quorin
