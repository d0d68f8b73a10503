#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace quorin {

struct SdlRelease {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlRelease>;

/// Takes ownership of what SDL just made, or throws with SDL's reason.
template <class T>
SdlHandle<T> OwnOrThrow(T* made, const char* what) {
    if (!made)
        throw std::runtime_error(std::string("Cannot create ") + what + ": " + SDL_GetError());
    return SdlHandle<T>(made);
}

} // namespace quorin
