#include "engine/host/render/TextureCache.h"

#include <SDL_opengl.h>

#include <cmath>

#include "engine/host/render/Mipmap.h"
#include "engine/host/render/SheetBlocks.h"
#include "engine/host/render/TextureCacheLimits.h"

namespace quorin {

using texture_cache::kDeepestMipmap;
using texture_cache::kTexelBytes;

namespace {

/// Art has two texels to a pixel, which plain filtering averages well; mipmaps are to help beyond that.
constexpr float kMipmapBias = -0.9f;
/// Each pixel takes the one level nearest its scale: a sprite is drawn at one scale, so it meets one level
/// all over, and the filter reads four texels where blending two levels reads eight.
constexpr GLint kFilterAcrossLevels = GL_LINEAR_MIPMAP_NEAREST;
/// That filter takes the first level for a pixel over up to 2^(0.5 - bias) texels of it, about 2.6; below
/// this, with room for the driver's estimate of the scale, filtering the first level alone is the same.
constexpr double kMostTexelsFromFirstLevel = 2;
/// Four texels of colour with alpha in 16 bytes, which a software driver samples at about twice the cost of
/// plain texels.
constexpr GLenum kCompressedArt = GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
template <class Function>
Function* FindGlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

} // namespace

namespace {

/// The texels per pixel along x and along y, squared, from the triangle's two sides: the same all over it.
std::optional<std::pair<double, double>> TexelSteps(const TextureCache::ArtPlace& place,
                                                    const std::array<Vec2, 3>& positions,
                                                    const std::array<Vec2, 3>& uvs) {
    // The texels per pixel along x and along y, from the triangle's two sides: the same all over it.
    const double x1 = positions[1].x - positions[0].x;
    const double y1 = positions[1].y - positions[0].y;
    const double x2 = positions[2].x - positions[0].x;
    const double y2 = positions[2].y - positions[0].y;
    const double area = x1 * y2 - x2 * y1;
    // A triangle without area draws no pixel.
    if (std::abs(area) < 1e-6)
        return std::nullopt;
    const double s1 = (uvs[1].x - uvs[0].x) * place.width;
    const double t1 = (uvs[1].y - uvs[0].y) * place.height;
    const double s2 = (uvs[2].x - uvs[0].x) * place.width;
    const double t2 = (uvs[2].y - uvs[0].y) * place.height;
    const double dsdx = (s1 * y2 - s2 * y1) / area;
    const double dtdx = (t1 * y2 - t2 * y1) / area;
    const double dsdy = (s2 * x1 - s1 * x2) / area;
    const double dtdy = (t2 * x1 - t1 * x2) / area;
    return std::pair(dsdx * dsdx + dtdx * dtdx, dsdy * dsdy + dtdy * dtdy);
}

} // namespace

bool TextureCache::MayNeedLevels(const ArtPlace& place, const std::array<Vec2, 3>& positions,
                                 const std::array<Vec2, 3>& uvs) {
    const auto steps = TexelSteps(place, positions, uvs);
    constexpr double kMost = kMostTexelsFromFirstLevel * kMostTexelsFromFirstLevel;
    return steps && (steps->first > kMost || steps->second > kMost);
}

std::optional<double> TextureCache::FewestTexelsPerPixel(const ArtPlace& place,
                                                         const std::array<Vec2, 3>& positions,
                                                         const std::array<Vec2, 3>& uvs) {
    const auto steps = TexelSteps(place, positions, uvs);
    if (!steps)
        return std::nullopt;
    return std::sqrt(std::min(steps->first, steps->second));
}

void TextureCache::UseLevels(const ArtPlace& place, bool mayNeedThem) {
    const auto sheet = m_Sheets.find(place.sheet);
    // A sheet of one level has no other.
    if (sheet == m_Sheets.end() || sheet->second.levels == 1 || sheet->second.usesLevels == mayNeedThem)
        return;
    // The filter is the texture's, read when a triangle is drawn rather than when it is queued.
    SDL_RenderFlush(m_Renderer);
    float extentX = 0;
    float extentY = 0;
    if (SDL_GL_BindTexture(sheet->second.texture.get(), &extentX, &extentY) != 0)
        return;
    m_Gl.setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mayNeedThem ? kFilterAcrossLevels : GL_LINEAR);
    // Seen as of one level, it is the same kind of texture as a sheet of one level, for which the driver
    // has a program already.
    m_Gl.setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mayNeedThem ? sheet->second.levels - 1 : 0);
    SDL_GL_UnbindTexture(sheet->second.texture.get());
    sheet->second.usesLevels = mayNeedThem;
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
        .makeImage =
            FindGlFunction<void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>(
                "glTexImage2D"),
        .uploadPart =
            FindGlFunction<void(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*)>(
                "glTexSubImage2D"),
    };
}

/// SDL would give the texture storage of its own size, which the driver fills at once, and the storage of
/// all levels would then come beside it: for a moment the texture would be held twice. So SDL's texture is
/// made as small as can be, and only names the storage that is given here.
SdlHandle<SDL_Texture> TextureCache::MakeWithLevels(int width, int height, int base, int levels,
                                                    bool isCompressed) {
    auto texture = Create(1, 1, SDL_TEXTUREACCESS_STATIC);
    if (!BeginLevels(texture.get(), width >> base, height >> base, levels, isCompressed))
        return {};
    EndLevels(texture.get(), levels);
    return texture;
}

bool TextureCache::BeginLevels(SDL_Texture* texture, int width, int height, int levels,
                               bool isCompressed) const {
    float extentX = 0;
    float extentY = 0;
    if (!m_Gl.IsComplete() || SDL_GL_BindTexture(texture, &extentX, &extentY) != 0)
        return false;
    // A driver without textures of any size pads the page or keeps it as a rectangle, for which levels of
    // half its size would be wrong.
    if (extentX != 1 || extentY != 1) {
        SDL_GL_UnbindTexture(texture);
        return false;
    }
    m_Gl.makeStorage(GL_TEXTURE_2D, levels, isCompressed ? kCompressedArt : GL_RGBA8, width, height);
    // SDL leaves the row length of its last upload behind.
    m_Gl.setUnpacking(GL_UNPACK_ROW_LENGTH, 0);
    m_Gl.setUnpacking(GL_UNPACK_ALIGNMENT, kTexelBytes);
    return true;
}

void TextureCache::UploadLevels(std::span<const std::uint8_t> rgba, int width, int height, int left, int top,
                                int base, int levels, bool isCompressed) const {
    const auto upload = [&](int level, int x, int y, int wide, int high,
                            std::span<const std::uint8_t> texels) {
        if (!isCompressed) {
            m_Gl.uploadPart(GL_TEXTURE_2D, level, x, y, wide, high, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
            return;
        }
        texture_cache::BlockRows blocks(
            wide, [&](int from, int blockWide, int blockHigh, std::span<const std::uint8_t> band) {
                m_Gl.uploadPart(GL_TEXTURE_2D, level, x, y + from, blockWide, blockHigh, GL_RGBA,
                                GL_UNSIGNED_BYTE, band.data());
            });
        blocks.Add(texels);
        blocks.Finish();
    };
    if (base == 0)
        upload(0, left, top, width, height, rgba);
    Bitmap level{width, height, {}};
    for (int depth = 1; depth < base + levels; ++depth) {
        level = HalvePicture(depth == 1 ? rgba : level.rgba, level.width, level.height);
        if (depth >= base)
            upload(depth - base, left >> depth, top >> depth, level.width, level.height, level.rgba);
    }
}

int TextureCache::StepOnSheet(int base, int levels, int shrink, bool isCompressed) {
    if (!isCompressed)
        return 1;
    return texture_cache::BlockStep(shrink > 0 ? 0 : base + levels - 1);
}

void TextureCache::EndLevels(SDL_Texture* texture, int levels) const {
    m_Gl.setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    m_Gl.setBias(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
    m_Gl.setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? kFilterAcrossLevels : GL_LINEAR);
    SDL_GL_UnbindTexture(texture);
}

bool TextureCache::HasAllLevels(const Sheet& sheet) {
    return sheet.levels == kDeepestMipmap - sheet.base + 1;
}

bool TextureCache::UploadWithMipmaps(SDL_Texture* texture, std::span<const std::uint8_t> rgba, int width,
                                     int height, int base) {
    const int levels = kDeepestMipmap - base + 1;
    if (!BeginLevels(texture, width >> base, height >> base, levels))
        return false;
    UploadLevels(rgba, width, height, 0, 0, base, levels);
    EndLevels(texture, levels);
    return true;
}

} // namespace quorin
