#pragma once

#include "engine/draw/list/Painter.h"
#include "engine/text/Font.h"
#include "engine/text/Paragraph.h"

#include <cstdint>
#include <vector>

namespace quorin {

class GlyphAtlas;

/// Whether glyphs made for one scale are as good as exact at the other.
bool IsSameScale(float one, float other);

/// Where a label's glyphs lie in the atlas and on the raster, at one raster scale. A label drawn again as it
/// was draws from it, without looking each glyph up; it holds while the glyphs, the scale, the outline and
/// the atlas's store stay the same.
struct KeptGlyphs {
    struct Piece {
        /// None for a glyph with nothing to draw.
        LiveTexture* page = nullptr;
        /// In raster pixels from the origin.
        Rect area;
        Rect uv;
    };

    float rasterScale = 0;
    std::uint64_t atlasStore = 0;
    bool isOutlined = false;
    /// The contours first, if any, then the letters.
    std::vector<Piece> pieces;
};

/// Draws placed glyphs. An upright label at its raster scale lands exactly on the device's pixels.
class GlyphBrush {
public:
    /// Glyphs are made at `rasterScale` pixels to the unit. `origin` is the point to put on a pixel corner.
    GlyphBrush(const Painter& painter, float rasterScale, Vec2 origin);

    /// `kept` is what the same glyphs came to when last drawn, and is made anew if it no longer holds.
    void PaintPlain(std::span<const PlacedGlyph> glyphs, Color color, KeptGlyphs& kept);
    void PaintOutlined(std::span<const PlacedGlyph> glyphs, Color color, Color outline, KeptGlyphs& kept);

private:
    void Keep(std::span<const PlacedGlyph> glyphs, bool isOutlined, KeptGlyphs& kept);
    /// `style` gives the weight and outline, and `drop` moves the glyph down; all in the label's units.
    KeptGlyphs::Piece Place(const PlacedGlyph& glyph, GlyphRequest style, float drop);
    void PaintPiece(const KeptGlyphs::Piece& piece, Color color);

    /// Draws in raster pixels from the origin.
    Painter m_Painter;
    GlyphAtlas& m_Atlas;
    float m_RasterScale;
    Vec2 m_Origin;
    /// The letters are one drawing: where one is drawn again, those that have crept are drawn where they
    /// are too, and not left stretched beside it as they were shown while the label moved.
    std::uint32_t m_Whole;
};

} // namespace quorin
