#pragma once

#include <SDL.h>

namespace quorin {

/// Shows beside the picture in a window of another shape, and wherever nothing is drawn.
inline constexpr SDL_Color kBackdrop{0x2a, 0x24, 0x50, 0xff};

/// The window's renderer, with the settings that the game draws with; the one it has, if it has one.
SDL_Renderer* OpenWindowRenderer(SDL_Window* window, bool waitsForDisplay);
/// Fills the window with the backdrop and shows it, which costs the driver next to nothing.
void ShowBackdrop(SDL_Renderer* renderer);

} // namespace quorin
