/*
 * Opens the window's renderer, or finds the one it has, and can fill the window with the backdrop
 * before any picture is drawn.
 */
#include "engine/host/render/Backdrop.h"

namespace quorin {

SDL_Renderer* OpenWindowRenderer(SDL_Window* window, bool waitsForDisplay) {
    // A renderer found here keeps the settings it was made with; `waitsForDisplay` has no effect
    // on it.
    if (SDL_Renderer* renderer = SDL_GetRenderer(window))
        return renderer;
    // SDL reads this hint as it creates a renderer, so it must be set before.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
    return SDL_CreateRenderer(window, -1, flags);
}

void ShowBackdrop(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

} // namespace quorin
