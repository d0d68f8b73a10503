/*
 * Makes the textures that the cache hands out, held by atlas page, by recoloured sprite and by
 * live texture. Pages and sprites are decoded at the mipmap level that BaseOf gives, and made
 * again when a finer one is needed; a live texture gets just its changed rows. Pictures that are
 * white with an alpha go up as one channel straight through OpenGL where that works, and as RGBA
 * through SDL otherwise. The cache owns what it returns, so a pointer from an earlier call is dead
 * once its entry is made again.
 */
#include "engine/host/render/TextureCache.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/SpriteRoom.h"
#include "engine/base/App.h"
#include "engine/host/render/Mipmap.h"
#include "engine/host/render/TextureCacheLimits.h"

namespace quorin {

using texture_cache::kDeepestMipmap;
using texture_cache::kTexelBytes;

namespace {

Texel Recolour(Texel texel, SpriteEffect effect) {
    if (effect == SpriteEffect::White)
        return Texel::White(texel.a);
    // The weights add up to 256, so the result can't pass 255 and a grey texel keeps its value:
    // 200 in each channel gives 200 * 256 / 256 = 200.
    const auto brightness = static_cast<std::uint8_t>((texel.r * 77 + texel.g * 150 + texel.b * 29) / 256);
    return {brightness, brightness, brightness, texel.a};
}

/// The sprite's texels at its `level` of mipmaps. Below the first, its rows are halved as they are decoded,
/// a band at a time: a logo that shines at half its size was held whole at full size while it was halved,
/// the title's largest block at its peak.
Bitmap DecodeAtLevel(const Sprite& sprite, int level) {
    const Assets& assets = App::Get<Assets>();
    if (level == 0)
        return assets.DecodeSprite(sprite.name);
    const int width = sprite.texels.width;
    const int height = sprite.texels.height;
    Bitmap picture;
    std::vector<HalvingRows> halving;
    halving.reserve(static_cast<std::size_t>(level));
    for (int depth = 0; depth < level; ++depth) {
        const bool isLast = depth + 1 == level;
        const int wide = depth == 0 ? width : halving.back().HalfWidth();
        const int high = depth == 0 ? height : halving.back().HalfHeight();
        // Each stage hands its halved rows to the next, and the last one to the picture. `depth`
        // and `isLast` are captured by value, as this loop is over when the rows arrive; the
        // vector is captured by reference, as the next stage isn't in it yet.
        halving.emplace_back(
            wide, high, [&halving, &picture, depth, isLast](std::span<const std::uint8_t> rgba, int top) {
                // The offset takes each span as one whole row: with a picture 100 wide, `top` 3
                // lands at byte 3 * 400.
                if (isLast)
                    std::ranges::copy(rgba,
                                      picture.rgba.begin() + static_cast<std::ptrdiff_t>(top * rgba.size()));
                else
                    halving[static_cast<std::size_t>(depth) + 1].Add(rgba);
            });
    }
    picture.width = halving.back().HalfWidth();
    picture.height = halving.back().HalfHeight();
    // Sized before the first band is fed, since the last stage copies into this memory and never
    // grows it.
    picture.rgba.resize(static_cast<std::size_t>(picture.width) * picture.height * kTexelBytes);
    constexpr int kBandRows = 32;
    assets.DecodeRoom(sprite, kBandRows, [&](const Bitmap& rows, int top) {
        // Skips the gutter around the sprite, which would shift the halving. With a gutter of 2
        // and a height of 40, a band at top 0 starts at its row 2, and one at top 32 starts at row
        // 0 and ends after row 9, since 32 + 10 - 2 reaches 40.
        for (int row = std::max(kSpriteGutter - top, 0);
             row < rows.height && top + row - kSpriteGutter < height; ++row)
            halving.front().Add(std::span(rows.rgba).subspan(
                (static_cast<std::size_t>(row) * rows.width + kSpriteGutter) * kTexelBytes,
                static_cast<std::size_t>(width) * kTexelBytes));
    });
    return picture;
}

} // namespace

SDL_Texture* TextureCache::GetPage(int page) {
    Page& held = m_Pages[page];
    const int base = BaseOf(page);
    held.lastUse = m_Clock();
    // A page held coarser than the picture needs is made again; one held finer stays, since making it
    // again would cost more than its memory.
    if (held.texture && held.base > base)
        held.texture.reset();
    if (!held.texture) {
        const Assets& assets = App::Get<Assets>();
        const AtlasPage& size = assets.GetPage(page);
        held.base = base;
        // The shift has to agree with the halving below, because the update fills the whole
        // texture from the bitmap: at base 2, a page 2048 wide gets a texture of 512, and the
        // bitmap goes from 2048 to 1024 to 512.
        held.texture = Create(size.width >> base, size.height >> base, SDL_TEXTUREACCESS_STATIC);
        Bitmap bitmap = assets.DecodePage(page);
        for (int level = 0; level < base; ++level)
            bitmap = HalvePicture(bitmap.rgba, bitmap.width, bitmap.height);
        SDL_UpdateTexture(held.texture.get(), nullptr, bitmap.rgba.data(), bitmap.width * kTexelBytes);
    }
    return held.texture.get();
}

SDL_Texture* TextureCache::GetRecoloured(const Sprite& sprite, SpriteEffect effect) {
    // The key holds the sprite's address, so a sprite has to stay where it is in memory for its
    // texture to be found again.
    Page& held = m_Recoloured[{&sprite, effect}];
    const int base = BaseOf(sprite.page);
    if (held.texture && held.base > base)
        held.texture.reset();
    held.lastUse = m_Clock();
    if (!held.texture) {
        // Decoded by itself, since its page may be held at another level than the sprite needs.
        Bitmap picture = DecodeAtLevel(sprite, base);
        held.base = base;
        held.width = picture.width;
        held.height = picture.height;
        // A silhouette is white at the sprite's alpha, as a glyph is: its alpha alone says all of it.
        held.isOneChannel = false;
        if (effect == SpriteEffect::White)
            held.texture = UploadSilhouette(picture);
        held.isOneChannel = held.texture != nullptr;
        // Reached by the other effects, and by a silhouette that couldn't go up as one channel.
        // The picture still has its own colours then, and is recoloured in place.
        if (!held.texture) {
            const std::span<Texel> texels{reinterpret_cast<Texel*>(picture.rgba.data()),
                                          picture.rgba.size() / kTexelBytes};
            for (Texel& texel : texels)
                texel = Recolour(texel, effect);
            held.texture = UploadArt(picture.width, picture.height, picture.rgba);
        }
    }
    return held.texture.get();
}

SDL_Texture* TextureCache::GetLive(LiveTexture& live) {
    // Keyed by a weak pointer, so the entry doesn't keep the live texture alive; the live texture
    // must be owned by a shared pointer, or the key would be empty.
    LiveCopy& copy = m_Live[live.weak_from_this()];
    LiveTexture::Rows rows = live.TakeChangedRows();
    const bool isCoverage = live.GetChannels() == LiveTexture::Channels::WhiteCoverage;
    if (!copy.texture) {
        copy.texture = isCoverage ? MakeCoverage(live.GetWidth(), live.GetHeight(), copy.isOneChannel)
                                  : Create(live.GetWidth(), live.GetHeight(), SDL_TEXTUREACCESS_STATIC);
        // A new texture has no contents yet, so all the rows go up, whatever changed.
        rows = {0, live.GetHeight()};
    }
    if (rows.begin >= rows.end)
        return copy.texture.get();
    if (isCoverage) {
        UploadCoverage(live, copy.texture.get(), copy.isOneChannel, rows);
    } else {
        // Rows are half open: {10, 14} gives y 10 and height 4, read from texel 10 * width on.
        const SDL_Rect area{0, rows.begin, live.GetWidth(), rows.end - rows.begin};
        const Texel* first = &live.GetTexels()[static_cast<std::size_t>(area.y) * area.w];
        SDL_UpdateTexture(copy.texture.get(), &area, first, area.w * kTexelBytes);
    }
    return copy.texture.get();
}

/// Sampled, an intensity is (i, i, i, i): white at alpha i, premultiplied, as the colour texture would be.
SdlHandle<SDL_Texture> TextureCache::MakeCoverage(int width, int height, bool& isOneChannel) {
    isOneChannel = false;
    if (m_Gl.IsComplete()) {
        // SDL makes the texture object, and OpenGL then gives it new storage at the real size. SDL
        // still counts it as 1 by 1, so its updates can't fill it and UploadCoverage goes through
        // OpenGL.
        auto texture = Create(1, 1, SDL_TEXTUREACCESS_STATIC);
        float extentX = 0;
        float extentY = 0;
        if (SDL_GL_BindTexture(texture.get(), &extentX, &extentY) == 0) {
            // Extents of 1 mean that SDL's coordinates span the whole image, which stays true when
            // the storage changes size.
            if (extentX == 1 && extentY == 1) {
                m_Gl.makeImage(GL_TEXTURE_2D, 0, GL_INTENSITY8, width, height, 0, GL_LUMINANCE,
                               GL_UNSIGNED_BYTE, nullptr);
                // Just level 0 exists; without this limit, a filter that reads mipmaps would find
                // the texture incomplete.
                m_Gl.setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
                isOneChannel = true;
            }
            SDL_GL_UnbindTexture(texture.get());
        }
        if (isOneChannel)
            return texture;
    }
    return Create(width, height, SDL_TEXTUREACCESS_STATIC);
}

void TextureCache::UploadCoverage(const LiveTexture& live, SDL_Texture* texture, bool isOneChannel,
                                  LiveTexture::Rows rows) {
    const int width = live.GetWidth();
    const std::span<const std::uint8_t> alphas =
        live.GetCoverage().subspan(static_cast<std::size_t>(rows.begin) * width,
                                   static_cast<std::size_t>(rows.end - rows.begin) * width);
    if (isOneChannel) {
        float extentX = 0;
        float extentY = 0;
        if (SDL_GL_BindTexture(texture, &extentX, &extentY) != 0)
            return;
        m_Gl.setUnpacking(GL_UNPACK_ROW_LENGTH, 0);
        // The alphas are packed without padding. At an alignment of 4, a row 5 wide would be read
        // as 8 bytes and the rows after it would slant.
        m_Gl.setUnpacking(GL_UNPACK_ALIGNMENT, 1);
        m_Gl.uploadPart(GL_TEXTURE_2D, 0, 0, rows.begin, width, rows.end - rows.begin, GL_LUMINANCE,
                        GL_UNSIGNED_BYTE, alphas.data());
        // The alignment belongs to the context and outlives this call, so it goes back to a whole
        // texel.
        m_Gl.setUnpacking(GL_UNPACK_ALIGNMENT, kTexelBytes);
        SDL_GL_UnbindTexture(texture);
        return;
    }
    // Colours only for the rows that changed, and only while they go up.
    std::vector<Texel> texels(alphas.size());
    std::ranges::transform(alphas, texels.begin(), Texel::White);
    const SDL_Rect area{0, rows.begin, width, rows.end - rows.begin};
    SDL_UpdateTexture(texture, &area, texels.data(), width * kTexelBytes);
}

// An empty handle means that one channel isn't possible here; GetRecoloured then uploads the
// picture as colours.
SdlHandle<SDL_Texture> TextureCache::UploadSilhouette(const Bitmap& picture) {
    if (!m_Gl.IsComplete())
        return {};
    auto texture = Create(1, 1, SDL_TEXTUREACCESS_STATIC);
    float extentX = 0;
    float extentY = 0;
    if (SDL_GL_BindTexture(texture.get(), &extentX, &extentY) != 0)
        return {};
    if (extentX != 1 || extentY != 1) {
        SDL_GL_UnbindTexture(texture.get());
        return {};
    }
    m_Gl.setUnpacking(GL_UNPACK_ROW_LENGTH, 0);
    m_Gl.setUnpacking(GL_UNPACK_ALIGNMENT, 1);
    // The levels of the colours' alpha, which the halving keeps apart from the other channels.
    constexpr int kLevels = kDeepestMipmap + 1;
    Bitmap level;
    std::vector<std::uint8_t> alphas;
    for (int depth = 0; depth < kLevels; ++depth) {
        // Each level is halved from the one before it, and the first from the caller's picture,
        // which is left as it was: 64 wide gives 32, then 16.
        if (depth > 0)
            level = depth == 1 ? HalvePicture(picture.rgba, picture.width, picture.height)
                               : HalvePicture(level.rgba, level.width, level.height);
        const Bitmap& from = depth == 0 ? picture : level;
        alphas.resize(from.rgba.size() / kTexelBytes);
        for (std::size_t at = 0; at < alphas.size(); ++at)
            alphas[at] = from.rgba[at * kTexelBytes + 3];
        m_Gl.makeImage(GL_TEXTURE_2D, depth, GL_INTENSITY8, from.width, from.height, 0, GL_LUMINANCE,
                       GL_UNSIGNED_BYTE, alphas.data());
    }
    m_Gl.setUnpacking(GL_UNPACK_ALIGNMENT, kTexelBytes);
    EndLevels(texture.get(), kLevels);
    return texture;
}

SdlHandle<SDL_Texture> TextureCache::Create(int width, int height, SDL_TextureAccess access) {
    // The callers use the handle without testing it, so a failed creation must not get past this
    // line.
    auto texture =
        OwnOrThrow(SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, access, width, height), "a texture");
    SDL_SetTextureBlendMode(texture.get(), m_BlendMode);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SdlHandle<SDL_Texture> TextureCache::UploadArt(int width, int height, std::span<const std::uint8_t> rgba) {
    auto texture = Create(width, height, SDL_TEXTUREACCESS_STATIC);
    // Without mipmaps, the picture still goes up at its full size through SDL.
    if (!UploadWithMipmaps(texture.get(), rgba, width, height))
        SDL_UpdateTexture(texture.get(), nullptr, rgba.data(), width * kTexelBytes);
    return texture;
}

} // namespace quorin
