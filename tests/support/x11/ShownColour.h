#pragma once

#include <SDL.h>

#include <optional>

namespace quorin {

/// The colour that the display shows at a point of the window, once it has done all that it was asked;
/// none where it cannot say (not X11, or outside the window). In a folder of its own because the X11 headers
/// define names such as `None` and `Bool` as macros.
std::optional<SDL_Color> ShownColour(SDL_Window* window, int x, int y);

} // namespace quorin
