#pragma once

#include "engine/draw/list/Painter.h"
#include "engine/text/Font.h"
#include "engine/text/Paragraph.h"

namespace quorin {

class GlyphAtlas;

/// Whether glyphs made for one scale are as good as exact at the other.
bool IsSameScale(float one, float other);

/// Draws placed glyphs. An upright label at its raster scale lands exactly on the device's pixels.
class GlyphBrush {
public:
    /// Glyphs are made at `rasterScale` pixels to the unit. `origin` is the point to put on a pixel corner.
    GlyphBrush(const Painter& painter, float rasterScale, Vec2 origin);

    void PaintPlain(std::span<const PlacedGlyph> glyphs, Color color);
    void PaintOutlined(std::span<const PlacedGlyph> glyphs, Color color, Color outline);

private:
    /// `style` gives the weight and outline, and `drop` moves the glyph down; all in the label's units.
    void PaintGlyph(const PlacedGlyph& glyph, GlyphRequest style, float drop, Color color);

    /// Draws in raster pixels from the origin.
    Painter m_Painter;
    GlyphAtlas& m_Atlas;
    float m_RasterScale;
    Vec2 m_Origin;
};

} // namespace quorin
