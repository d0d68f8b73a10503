#include "engine/host/render/TextureCache.h"

#include <SDL_opengl.h>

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

SDL_Texture* TextureCache::GetPage(int page) {
    SdlHandle<SDL_Texture>& texture = m_Pages[page];
    if (!texture) {
        const Assets& assets = App::Get<Assets>();
        const AtlasPage& size = assets.GetPage(page);
        texture = Create(size.width, size.height, SDL_TEXTUREACCESS_STATIC);
        if (!UploadPageInStripes(texture.get(), page)) {
            const Bitmap bitmap = assets.DecodePage(page);
            if (!UploadWithMipmaps(texture.get(), bitmap.rgba, bitmap.width, bitmap.height))
                SDL_UpdateTexture(texture.get(), nullptr, bitmap.rgba.data(), bitmap.width * kTexelBytes);
        }
    }
    return texture.get();
}

SDL_Texture* TextureCache::GetRecoloured(const Sprite& sprite, SpriteEffect effect) {
    SdlHandle<SDL_Texture>& texture = m_Recoloured[{&sprite, effect}];
    if (!texture) {
        std::vector<Texel> texels = ReadBack(sprite);
        for (Texel& texel : texels)
            texel = Recolour(texel, effect);
        texture =
            UploadArt(sprite.texels.width, sprite.texels.height,
                      {reinterpret_cast<const std::uint8_t*>(texels.data()), texels.size() * kTexelBytes});
    }
    return texture.get();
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

/// Far quicker than decoding the sprite's whole page again.
std::vector<Texel> TextureCache::ReadBack(const Sprite& sprite) {
    const SDL_Rect area{sprite.texels.x, sprite.texels.y, sprite.texels.width, sprite.texels.height};
    SDL_Texture* page = GetPage(sprite.page);
    const auto copy = Create(area.w, area.h, SDL_TEXTUREACCESS_TARGET);
    std::vector<Texel> texels(static_cast<std::size_t>(area.w) * area.h);

    SDL_Texture* previousTarget = SDL_GetRenderTarget(m_Renderer);
    SDL_SetRenderTarget(m_Renderer, copy.get());
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(m_Renderer, page, &area, nullptr);
    SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, texels.data(), area.w * kTexelBytes);
    SDL_SetTextureBlendMode(page, m_BlendMode);
    SDL_SetRenderTarget(m_Renderer, previousTarget);
    return texels;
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

/// The page is decoded a stripe of whole sprites at a time, each stripe uploaded and halved by itself,
/// so that the page is never held whole outside the driver. Stripes start on rows that halve evenly twice,
/// which makes their levels those of the whole page.
bool TextureCache::UploadPageInStripes(SDL_Texture* texture, int page) {
    constexpr int kEvenRows = 1 << kDeepestMipmap;
    // Rows of a stripe, unless a sprite reaches further.
    constexpr int kStripeRows = 256;
    const Assets& assets = App::Get<Assets>();
    const auto [width, height] = assets.GetPage(page);
    if (width % kEvenRows != 0 || height % kEvenRows != 0)
        return false;
    const GlFunctions gl = FindGlFunctions();
    if (!BeginLevels(texture, gl, width, height))
        return false;
    const std::vector<const Sprite*> sprites = assets.GetSpritesOnPage(page);
    const auto roundUp = [](int row) { return (row + kEvenRows - 1) / kEvenRows * kEvenRows; };
    std::size_t next = 0;
    Bitmap stripe;
    for (int top = 0; top < height;) {
        int bottom = std::min(height, top + kStripeRows);
        std::size_t end = next;
        for (; end < sprites.size() && sprites[end]->texels.y - kSpriteGutter < bottom; ++end) {
            const TexelRect& place = sprites[end]->texels;
            bottom = std::min(height, std::max(bottom, roundUp(place.y + place.height + kSpriteGutter)));
        }
        stripe.width = width;
        stripe.height = bottom - top;
        stripe.rgba.assign(static_cast<std::size_t>(width) * stripe.height * kTexelBytes, 0);
        for (; next < end; ++next)
            assets.DecodeSpriteInto(*sprites[next], stripe, top);
        UploadLevels(gl, stripe.rgba, stripe.width, stripe.height, top);
        top = bottom;
    }
    EndLevels(texture, gl);
    return true;
}

bool TextureCache::BeginLevels(SDL_Texture* texture, const GlFunctions& gl, int width, int height) {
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
    gl.makeStorage(GL_TEXTURE_2D, kDeepestMipmap + 1, GL_RGBA8, width, height);
    // SDL leaves the row length of its last upload behind.
    gl.setUnpacking(GL_UNPACK_ROW_LENGTH, 0);
    gl.setUnpacking(GL_UNPACK_ALIGNMENT, kTexelBytes);
    return true;
}

void TextureCache::UploadLevels(const GlFunctions& gl, std::span<const std::uint8_t> rgba, int width,
                                int height, int top) {
    gl.uploadPart(GL_TEXTURE_2D, 0, 0, top, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    Bitmap level{width, height, {}};
    for (int depth = 1; depth <= kDeepestMipmap; ++depth) {
        level = HalvePicture(depth == 1 ? rgba : level.rgba, level.width, level.height);
        gl.uploadPart(GL_TEXTURE_2D, depth, 0, top >> depth, level.width, level.height, GL_RGBA,
                      GL_UNSIGNED_BYTE, level.rgba.data());
    }
}

void TextureCache::EndLevels(SDL_Texture* texture, const GlFunctions& gl) {
    gl.setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kDeepestMipmap);
    gl.setBias(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
    // Each pixel takes the one level nearest its scale: a sprite is drawn at one scale, so it meets one
    // level all over, and the filter reads four texels where blending two levels reads eight.
    gl.setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(texture);
}

bool TextureCache::UploadWithMipmaps(SDL_Texture* texture, std::span<const std::uint8_t> rgba, int width,
                                     int height) {
    const GlFunctions gl = FindGlFunctions();
    if (!BeginLevels(texture, gl, width, height))
        return false;
    UploadLevels(gl, rgba, width, height, 0);
    EndLevels(texture, gl);
    return true;
}

} // namespace quorin
