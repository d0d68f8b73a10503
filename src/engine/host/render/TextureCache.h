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

    /// What the levels are made with; all null where the renderer is not OpenGL.
    struct GlFunctions {
        void (*setParameter)(unsigned, unsigned, int) = nullptr;
        void (*setBias)(unsigned, unsigned, float) = nullptr;
        void (*setUnpacking)(unsigned, int) = nullptr;
        void (*makeStorage)(unsigned, int, unsigned, int, int) = nullptr;
        void (*uploadPart)(unsigned, int, int, int, int, int, unsigned, unsigned, const void*) = nullptr;
    };
    GlFunctions FindGlFunctions() const;
    bool UploadPageInStripes(SDL_Texture* texture, int page);
    /// Binds the texture and gives it storage for all its levels; false when it cannot have them.
    static bool BeginLevels(SDL_Texture* texture, const GlFunctions& gl, int width, int height);
    /// Rows of the texture from `top`, and the levels halved from them.
    static void UploadLevels(const GlFunctions& gl, std::span<const std::uint8_t> rgba, int width, int height,
                             int top);
    static void EndLevels(SDL_Texture* texture, const GlFunctions& gl);

    SDL_Renderer* m_Renderer;
    SDL_BlendMode m_BlendMode;
    std::map<int, SdlHandle<SDL_Texture>> m_Pages;
    std::map<std::pair<const Sprite*, SpriteEffect>, SdlHandle<SDL_Texture>> m_Recoloured;
    std::map<std::weak_ptr<LiveTexture>, SdlHandle<SDL_Texture>, std::owner_less<>> m_Live;
};

} // namespace quorin
