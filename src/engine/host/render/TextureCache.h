#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include "engine/draw/list/DrawList.h"
#include "engine/host/render/SdlHandle.h"

namespace quorin {

/// The graphics card's copies of the textures that draw lists name, made on first use.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);

    SDL_Texture* Get(const TextureKey& key);
    /// Whether the copy of a live texture holds all that was written to it.
    bool IsUpToDate(const LiveTexture& live) const;
    /// Frees the copies of live textures that are gone.
    void Sweep();

private:
    SDL_Texture* GetPage(int page);
    SDL_Texture* GetRecoloured(const Sprite& sprite, SpriteEffect effect);
    SDL_Texture* GetLive(LiveTexture& live);

    SdlHandle<SDL_Texture> Create(int width, int height, SDL_TextureAccess access);
    SdlHandle<SDL_Texture> UploadArt(int width, int height, std::span<const std::uint8_t> rgba);
    std::vector<Texel> ReadBack(const Sprite& sprite);
    bool UploadWithMipmaps(SDL_Texture* texture, std::span<const std::uint8_t> rgba, int width, int height);

    SDL_Renderer* m_Renderer;
    SDL_BlendMode m_BlendMode;
    std::map<int, SdlHandle<SDL_Texture>> m_Pages;
    std::map<std::pair<const Sprite*, SpriteEffect>, SdlHandle<SDL_Texture>> m_Recoloured;
    std::map<std::weak_ptr<LiveTexture>, SdlHandle<SDL_Texture>, std::owner_less<>> m_Live;
};

} // namespace quorin
