#pragma once

#include <chrono>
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
    /// Makes the textures that a picture draws with. When it draws a page not held yet, the pages that no
    /// picture has drawn for a while, such as the art of a scene left behind, are let go first.
    void MakeAll(std::span<const DrawBatch> batches);
    /// The device pixels to a reference pixel of the pictures to come. A page whose sprites have at least
    /// 2^N texels to each of those pixels is held from its Nth level of mipmaps on, a quarter of the
    /// memory for each level left out, and sampled no finer than the filter would take anyway; pages held
    /// coarser than a larger scale needs are made again.
    void SetPixelScale(float pixelsPerReferencePixel);
    /// Whether the copy of a live texture holds all that was written to it.
    bool IsUpToDate(const LiveTexture& live) const;
    /// Frees the copies of live textures that are gone.
    void Sweep();

private:
    struct Page {
        SdlHandle<SDL_Texture> texture;
        /// The page's level of mipmap that the texture's first one is.
        int base = 0;
        std::chrono::steady_clock::time_point lastUse;
    };

    SDL_Texture* GetPage(int page);
    /// The first level of a page's mipmaps that pictures at the current scale need.
    int BaseOf(int page);
    SDL_Texture* GetRecoloured(const Sprite& sprite, SpriteEffect effect);
    SDL_Texture* GetLive(LiveTexture& live);

    SdlHandle<SDL_Texture> Create(int width, int height, SDL_TextureAccess access);
    SdlHandle<SDL_Texture> UploadArt(int width, int height, std::span<const std::uint8_t> rgba);
    bool UploadWithMipmaps(SDL_Texture* texture, std::span<const std::uint8_t> rgba, int width, int height,
                           int base = 0);

    /// What the levels are made with; all null where the renderer is not OpenGL.
    struct GlFunctions {
        void (*setParameter)(unsigned, unsigned, int) = nullptr;
        void (*setBias)(unsigned, unsigned, float) = nullptr;
        void (*setUnpacking)(unsigned, int) = nullptr;
        void (*makeStorage)(unsigned, int, unsigned, int, int) = nullptr;
        void (*uploadPart)(unsigned, int, int, int, int, int, unsigned, unsigned, const void*) = nullptr;
    };
    GlFunctions FindGlFunctions() const;
    bool UploadPageInStripes(SDL_Texture* texture, int page, int base);
    /// Binds the texture and gives it storage for its levels from `base`, the first `width` by `height`;
    /// false when it cannot have them.
    static bool BeginLevels(SDL_Texture* texture, const GlFunctions& gl, int width, int height, int base);
    /// Rows of the full-size picture from `top`, and the levels halved from them, from `base` on.
    static void UploadLevels(const GlFunctions& gl, std::span<const std::uint8_t> rgba, int width, int height,
                             int top, int base);
    static void EndLevels(SDL_Texture* texture, const GlFunctions& gl, int base);

    SDL_Renderer* m_Renderer;
    SDL_BlendMode m_BlendMode;
    float m_PixelScale = 1;
    std::map<int, Page> m_Pages;
    /// The texels to a reference pixel of nearly all of each page's sprites.
    std::map<int, float> m_Density;
    std::map<std::pair<const Sprite*, SpriteEffect>, Page> m_Recoloured;
    std::map<std::weak_ptr<LiveTexture>, SdlHandle<SDL_Texture>, std::owner_less<>> m_Live;
};

} // namespace quorin
