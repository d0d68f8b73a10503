#include "engine/text/GlyphBrush.h"

#include "engine/base/App.h"
#include "engine/draw/list/SpriteBrush.h"
#include "engine/text/GlyphAtlas.h"

#include <cmath>

namespace quorin {
namespace {

// The lettering of the art: a contour that grows with the size and drops a little, around letters
// made slightly bolder to hold their own against it.
constexpr float kOutlineBase = 1.2f;
constexpr float kOutlinePerSize = 0.07f;
constexpr float kOutlineDrop = 0.8f;
constexpr float kWeightPerSize = 0.025f;

/// Small letters are placed to a third of a pixel, or their spacing looks uneven.
constexpr float kPhasesPerPixel = 3;
constexpr float kLargestPhasedSize = 32;
/// The font keeps its alphabets before its thousands of square characters, which need no such care.
constexpr std::uint32_t kFirstSquareGlyph = 1200;

Affine RasterToDevice(const Affine& toDevice, float rasterScale, Vec2 origin) {
    const bool isExact = IsSameScale(toDevice.xAxis.x, rasterScale) &&
                         IsSameScale(-toDevice.yAxis.y, rasterScale) && toDevice.xAxis.y == 0;
    if (isExact)
        return {{1, 0}, {0, -1}, glm::floor(toDevice.Apply(origin) + 0.51f)};
    return {toDevice.xAxis / rasterScale, toDevice.yAxis / rasterScale, toDevice.Apply(origin)};
}

/// A tag's colour replaces the label's, but still fades with it.
Color ColorOf(const PlacedGlyph& glyph, Color label) {
    return glyph.color ? glyph.color->WithAlpha(glyph.color->a * label.a) : label;
}

} // namespace

bool IsSameScale(float one, float other) {
    constexpr float kTolerance = 0.001f;
    return std::abs(one - other) <= other * kTolerance;
}

GlyphBrush::GlyphBrush(const Painter& painter, float rasterScale, Vec2 origin)
    : m_Painter(painter.With(RasterToDevice(painter.GetSetting().toDevice, rasterScale, origin))),
      m_Atlas(App::Get<GlyphAtlas>()),
      m_RasterScale(rasterScale),
      m_Origin(origin),
      m_Whole(m_Painter.StartWhole()) {}

void GlyphBrush::PaintPlain(std::span<const PlacedGlyph> glyphs, Color color, KeptGlyphs& kept) {
    Keep(glyphs, false, kept);
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        PaintPiece(kept.pieces[i], ColorOf(glyphs[i], color));
}

void GlyphBrush::PaintOutlined(std::span<const PlacedGlyph> glyphs, Color color, Color outline,
                               KeptGlyphs& kept) {
    Keep(glyphs, true, kept);
    // The contour lies under the letters, so it fades faster or it would darken them on the way out.
    const float fade = color.a * color.a * m_Painter.GetSetting().alpha;
    const Color contour = outline.WithAlpha(outline.a * fade);
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        PaintPiece(kept.pieces[i], contour);
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        PaintPiece(kept.pieces[glyphs.size() + i], ColorOf(glyphs[i], color));
}

void GlyphBrush::Keep(std::span<const PlacedGlyph> glyphs, bool isOutlined, KeptGlyphs& kept) {
    const std::uint64_t store = m_Atlas.GetStore();
    const std::size_t count = isOutlined ? 2 * glyphs.size() : glyphs.size();
    if (kept.rasterScale == m_RasterScale && kept.atlasStore == store && kept.isOutlined == isOutlined &&
        kept.pieces.size() == count)
        return;
    kept.pieces.clear();
    if (isOutlined)
        for (const PlacedGlyph& glyph : glyphs)
            kept.pieces.push_back(
                Place(glyph, {.outline = kOutlineBase + kOutlinePerSize * glyph.size}, kOutlineDrop));
    for (const PlacedGlyph& glyph : glyphs) {
        // Bolder strokes would clog a Chinese character.
        const float weight = isOutlined && glyph.glyph < kFirstSquareGlyph ? kWeightPerSize * glyph.size : 0;
        kept.pieces.push_back(Place(glyph, {.weight = weight}, 0));
    }
    kept.atlasStore = store;
    kept.rasterScale = m_RasterScale;
    kept.isOutlined = isOutlined;
}

KeptGlyphs::Piece GlyphBrush::Place(const PlacedGlyph& glyph, GlyphRequest style, float drop) {
    const float size = glyph.size * m_RasterScale;
    const float phases = size <= kLargestPhasedSize && glyph.glyph < kFirstSquareGlyph ? kPhasesPerPixel : 1;
    const Vec2 exact = (glyph.pen - m_Origin) * m_RasterScale;
    const float x = std::round(exact.x * phases) / phases;
    const Vec2 pen(std::floor(x), std::round(exact.y) - std::round(drop * m_RasterScale));

    const AtlasGlyph& stored = m_Atlas.Get(
        {glyph.glyph, size, x - pen.x, style.weight * m_RasterScale, style.outline * m_RasterScale});
    if (!stored.page)
        return {};
    const TexelRect& texels = stored.texels;
    return {stored.page,
            Rect::FromCorner(pen + Vec2(stored.left, stored.top - texels.height),
                             Vec2(texels.width, texels.height)),
            UvOf(texels, stored.page->GetWidth(), stored.page->GetHeight())};
}

void GlyphBrush::PaintPiece(const KeptGlyphs::Piece& piece, Color color) {
    if (piece.page)
        m_Painter.Fill(Polygon(piece.area, piece.uv), {.live = piece.page}, color, m_Whole);
}

} // namespace quorin
