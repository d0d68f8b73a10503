#include "engine/host/render/TextureCache.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/host/render/Mipmap.h"

namespace quorin {
namespace {

constexpr int kTexelBytes = sizeof(Texel);
/// Deeper levels would reach across the gutters between sprites.
constexpr int kDeepestMipmap = 2;
/// Art has two texels to a pixel, which plain filtering averages well; mipmaps are to help beyond that.
constexpr float kMipmapBias = -0.9f;
/// A page that no picture has drawn for this long is let go when a picture needs one that is not held.
constexpr auto kUnusedFor = std::chrono::seconds(2);

Texel Recolour(Texel texel, SpriteEffect effect) {
    if (effect == SpriteEffect::White)
        return Texel::White(texel.a);
    const auto brightness = static_cast<std::uint8_t>((texel.r * 77 + texel.g * 150 + texel.b * 29) / 256);
    return {brightness, brightness, brightness, texel.a};
}

/// SDL's software renderer cannot blend premultiplied colours; there, soft edges come out a little dark.
SDL_BlendMode ChooseBlendMode(SDL_Renderer* renderer) {
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return SDL_SetRenderDrawBlendMode(renderer, premultiplied) == 0 ? premultiplied : SDL_BLENDMODE_BLEND;
}

/// The texels to a reference pixel that nearly all of a page's art has: the fewest, leaving out the
/// sparsest sprites that together cover a tenth of the page's texels. Those are soft art drawn large (glows,
/// shadows, pools of light) or passing figures, which look the same from a coarser level.
float TypicalDensity(std::vector<const Sprite*> sprites) {
    const auto density = [](const Sprite* sprite) {
        return std::min(static_cast<float>(sprite->texels.width) / std::max(sprite->width, 1e-3f),
                        static_cast<float>(sprite->texels.height) / std::max(sprite->height, 1e-3f));
    };
    const auto area = [](const Sprite* sprite) {
        return static_cast<double>(sprite->texels.width) * sprite->texels.height;
    };
    std::ranges::sort(sprites, {}, density);
    double total = 0;
    for (const Sprite* sprite : sprites)
        total += area(sprite);
    constexpr double kSparseShare = 0.1;
    double sparse = 0;
    for (const Sprite* sprite : sprites) {
        sparse += area(sprite);
        if (sparse > kSparseShare * total)
            return density(sprite);
    }
    return sprites.empty() ? 1 : density(sprites.back());
}

template <class Function>
Function* FindGlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer)
    : m_Renderer(renderer), m_BlendMode(ChooseBlendMode(renderer)) {}

SDL_Texture* TextureCache::Get(const TextureKey& key) {
    if (key.live)
        return GetLive(*key.live);
    if (key.sprite)
        return GetRecoloured(*key.sprite, key.effect);
    return GetPage(key.page);
}

bool TextureCache::IsUpToDate(const LiveTexture& live) const {
    // A weak pointer tells a texture made at the address of one that is gone from it.
    return !live.HasChanges() && m_Live.contains(live.weak_from_this());
}

void TextureCache::Sweep() {
    std::erase_if(m_Live, [](const auto& entry) { return entry.first.expired(); });
}

void TextureCache::SetPixelScale(float pixelsPerReferencePixel) {
    m_PixelScale = pixelsPerReferencePixel;
}

int TextureCache::BaseOf(int page) {
    const Assets& assets = App::Get<Assets>();
    auto [known, isNew] = m_Density.try_emplace(page, 0.0f);
    if (isNew)
        known->second = TypicalDensity(assets.GetSpritesOnPage(page));
    // Sprites are sized to whole texels, so a density a hair below a power of two still counts as it.
    constexpr float kRounding = 0.03f;
    const float texelsPerPixel = known->second / std::max(m_PixelScale, 1e-3f);
    const int base =
        std::clamp(static_cast<int>(std::floor(std::log2(texelsPerPixel) + kRounding)), 0, kDeepestMipmap);
    const AtlasPage& size = assets.GetPage(page);
    return size.width % (1 << base) == 0 && size.height % (1 << base) == 0 ? base : 0;
}

void TextureCache::MakeAll(std::span<const DrawBatch> batches) {
    const auto now = std::chrono::steady_clock::now();
    bool isAnyMissing = false;
    for (const DrawBatch& batch : batches) {
        if (batch.texture.live || batch.texture.sprite)
            continue;
        const auto held = m_Pages.find(batch.texture.page);
        if (held == m_Pages.end() || !held->second.texture || held->second.base > BaseOf(batch.texture.page))
            isAnyMissing = true;
        else
            held->second.lastUse = now;
    }
    // Before the new art is made, so that the two are not held at once.
    if (isAnyMissing)
        std::erase_if(m_Pages, [now](const auto& entry) { return now - entry.second.lastUse > kUnusedFor; });
    for (const DrawBatch& batch : batches)
        Get(batch.texture);
}

SDL_Texture* TextureCache::GetPage(int page) {
    Page& held = m_Pages[page];
    const int base = BaseOf(page);
    held.lastUse = std::chrono::steady_clock::now();
    // A page held coarser than the picture needs is made again; one held finer stays, since making it
    // again would cost more than its memory.
    if (held.texture && held.base > base)
        held.texture.reset();
    if (!held.texture) {
        const Assets& assets = App::Get<Assets>();
        const AtlasPage& size = assets.GetPage(page);
        held.base = base;
        held.texture = Create(size.width >> base, size.height >> base, SDL_TEXTUREACCESS_STATIC);
        if (!UploadPageInStripes(held.texture.get(), page, base)) {
            Bitmap bitmap = assets.DecodePage(page);
            if (!UploadWithMipmaps(held.texture.get(), bitmap.rgba, bitmap.width, bitmap.height, base)) {
                for (int level = 0; level < base; ++level)
                    bitmap = HalvePicture(bitmap.rgba, bitmap.width, bitmap.height);
                SDL_UpdateTexture(held.texture.get(), nullptr, bitmap.rgba.data(),
                                  bitmap.width * kTexelBytes);
            }
        }
    }
    return held.texture.get();
}

SDL_Texture* TextureCache::GetRecoloured(const Sprite& sprite, SpriteEffect effect) {
    Page& held = m_Recoloured[{&sprite, effect}];
    const int base = BaseOf(sprite.page);
    if (held.texture && held.base > base)
        held.texture.reset();
    if (!held.texture) {
        // Decoded by itself, since its page may be held at another level than the sprite needs.
        Bitmap picture = App::Get<Assets>().DecodeSprite(sprite.name);
        for (int level = 0; level < base; ++level)
            picture = HalvePicture(picture.rgba, picture.width, picture.height);
        const std::span<Texel> texels{reinterpret_cast<Texel*>(picture.rgba.data()),
                                      picture.rgba.size() / kTexelBytes};
        for (Texel& texel : texels)
            texel = Recolour(texel, effect);
        held.base = base;
        held.texture = UploadArt(picture.width, picture.height, picture.rgba);
    }
    return held.texture.get();
}

SDL_Texture* TextureCache::GetLive(LiveTexture& live) {
    SdlHandle<SDL_Texture>& texture = m_Live[live.weak_from_this()];
    LiveTexture::Rows rows = live.TakeChangedRows();
    if (!texture) {
        texture = Create(live.GetWidth(), live.GetHeight(), SDL_TEXTUREACCESS_STATIC);
        rows = {0, live.GetHeight()};
    }
    if (rows.begin < rows.end) {
        const SDL_Rect area{0, rows.begin, live.GetWidth(), rows.end - rows.begin};
        const Texel* first = &live.GetTexels()[static_cast<std::size_t>(area.y) * area.w];
        SDL_UpdateTexture(texture.get(), &area, first, area.w * kTexelBytes);
    }
    return texture.get();
}

SdlHandle<SDL_Texture> TextureCache::Create(int width, int height, SDL_TextureAccess access) {
    auto texture =
        OwnOrThrow(SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, access, width, height), "a texture");
    SDL_SetTextureBlendMode(texture.get(), m_BlendMode);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SdlHandle<SDL_Texture> TextureCache::UploadArt(int width, int height, std::span<const std::uint8_t> rgba) {
    auto texture = Create(width, height, SDL_TEXTUREACCESS_STATIC);
    if (!UploadWithMipmaps(texture.get(), rgba, width, height))
        SDL_UpdateTexture(texture.get(), nullptr, rgba.data(), width * kTexelBytes);
    return texture;
}

/// SDL has no mipmaps of its own, and without them an icon drawn at half its size has ragged lines. The
/// levels are made here rather than by the driver: a software driver's first generated chain costs several
/// times what the rest of the first picture does. The texture's storage is given all its levels at once,
/// since a driver that meets the levels one by one keeps the first in storage of its own until the chain
/// is complete, and then holds it twice while it copies.
TextureCache::GlFunctions TextureCache::FindGlFunctions() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_Renderer, &info);
    if (std::string_view(info.name) != "opengl")
        return {};
    return {
        .setParameter = FindGlFunction<void(GLenum, GLenum, GLint)>("glTexParameteri"),
        .setBias = FindGlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf"),
        .setUnpacking = FindGlFunction<void(GLenum, GLint)>("glPixelStorei"),
        .makeStorage = FindGlFunction<void(GLenum, GLsizei, GLenum, GLsizei, GLsizei)>("glTexStorage2D"),
        .uploadPart =
            FindGlFunction<void(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*)>(
                "glTexSubImage2D"),
    };
}

/// The page is decoded and uploaded a stripe of rows at a time, each stripe halved by itself, so that the
/// page is never held whole outside the driver. Stripes start on rows that halve evenly twice, which makes
/// their levels those of the whole page. A sprite that reaches past its stripe is decoded by itself and
/// copied into each stripe that it crosses: a stripe as tall as the tallest sprite would hold a tall page
/// nearly whole.
bool TextureCache::UploadPageInStripes(SDL_Texture* texture, int page, int base) {
    constexpr int kEvenRows = 1 << kDeepestMipmap;
    constexpr int kStripeRows = 64 * kEvenRows;
    const Assets& assets = App::Get<Assets>();
    const auto [width, height] = assets.GetPage(page);
    if (width % kEvenRows != 0 || height % kEvenRows != 0)
        return false;
    const GlFunctions gl = FindGlFunctions();
    if (!BeginLevels(texture, gl, width >> base, height >> base, base))
        return false;
    const std::vector<const Sprite*> sprites = assets.GetSpritesOnPage(page);
    struct Reaching {
        const Sprite* sprite;
        Bitmap framed;
        int Top() const { return sprite->texels.y - kSpriteGutter; }
        int Left() const { return sprite->texels.x - kSpriteGutter; }
        int Bottom() const { return Top() + framed.height; }
    };
    std::vector<Reaching> reaching;
    std::size_t next = 0;
    Bitmap stripe;
    for (int top = 0; top < height; top += kStripeRows) {
        const int bottom = std::min(height, top + kStripeRows);
        stripe.width = width;
        stripe.height = bottom - top;
        stripe.rgba.assign(static_cast<std::size_t>(width) * stripe.height * kTexelBytes, 0);
        for (; next < sprites.size() && sprites[next]->texels.y - kSpriteGutter < bottom; ++next) {
            const TexelRect& place = sprites[next]->texels;
            if (place.y - kSpriteGutter >= top && place.y + place.height + kSpriteGutter <= bottom)
                assets.DecodeSpriteInto(*sprites[next], stripe, top);
            else
                reaching.push_back({sprites[next], assets.DecodeFramed(*sprites[next])});
        }
        for (const Reaching& tall : reaching) {
            const int left = std::max(tall.Left(), 0);
            const int right = std::min(tall.Left() + tall.framed.width, width);
            for (int row = std::max(tall.Top(), top); row < std::min(tall.Bottom(), bottom) && left < right;
                 ++row)
                std::memcpy(
                    &stripe.rgba[(static_cast<std::size_t>(row - top) * width + left) * kTexelBytes],
                    &tall.framed.rgba[(static_cast<std::size_t>(row - tall.Top()) * tall.framed.width +
                                       (left - tall.Left())) *
                                      kTexelBytes],
                    static_cast<std::size_t>(right - left) * kTexelBytes);
        }
        std::erase_if(reaching, [bottom](const Reaching& tall) { return tall.Bottom() <= bottom; });
        UploadLevels(gl, stripe.rgba, stripe.width, stripe.height, top, base);
    }
    EndLevels(texture, gl, base);
    return true;
}

bool TextureCache::BeginLevels(SDL_Texture* texture, const GlFunctions& gl, int width, int height, int base) {
    float extentX = 0;
    float extentY = 0;
    if (!gl.setParameter || !gl.setBias || !gl.setUnpacking || !gl.makeStorage || !gl.uploadPart ||
        SDL_GL_BindTexture(texture, &extentX, &extentY) != 0)
        return false;
    // A driver without textures of any size pads the page or keeps it as a rectangle, for which levels of
    // half its size would be wrong.
    if (extentX != 1 || extentY != 1) {
        SDL_GL_UnbindTexture(texture);
        return false;
    }
    gl.makeStorage(GL_TEXTURE_2D, kDeepestMipmap - base + 1, GL_RGBA8, width, height);
    // SDL leaves the row length of its last upload behind.
    gl.setUnpacking(GL_UNPACK_ROW_LENGTH, 0);
    gl.setUnpacking(GL_UNPACK_ALIGNMENT, kTexelBytes);
    return true;
}

void TextureCache::UploadLevels(const GlFunctions& gl, std::span<const std::uint8_t> rgba, int width,
                                int height, int top, int base) {
    if (base == 0)
        gl.uploadPart(GL_TEXTURE_2D, 0, 0, top, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    Bitmap level{width, height, {}};
    for (int depth = 1; depth <= kDeepestMipmap; ++depth) {
        level = HalvePicture(depth == 1 ? rgba : level.rgba, level.width, level.height);
        if (depth >= base)
            gl.uploadPart(GL_TEXTURE_2D, depth - base, 0, top >> depth, level.width, level.height, GL_RGBA,
                          GL_UNSIGNED_BYTE, level.rgba.data());
    }
}

void TextureCache::EndLevels(SDL_Texture* texture, const GlFunctions& gl, int base) {
    gl.setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kDeepestMipmap - base);
    gl.setBias(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
    // Each pixel takes the one level nearest its scale: a sprite is drawn at one scale, so it meets one
    // level all over, and the filter reads four texels where blending two levels reads eight.
    gl.setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(texture);
}

bool TextureCache::UploadWithMipmaps(SDL_Texture* texture, std::span<const std::uint8_t> rgba, int width,
                                     int height, int base) {
    const GlFunctions gl = FindGlFunctions();
    if (!BeginLevels(texture, gl, width >> base, height >> base, base))
        return false;
    UploadLevels(gl, rgba, width, height, 0, base);
    EndLevels(texture, gl, base);
    return true;
}

} // namespace quorin
