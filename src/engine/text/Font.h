#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace quorin {

/// One glyph of a shaped run. Lengths are in ems, so that a run serves every size.
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    /// Byte offset in the run of the first character that this glyph shows.
    std::uint32_t offset = 0;
    float advance = 0;
    float shiftX = 0;
    float shiftY = 0;
};

/// How a glyph is turned into pixels. Lengths are in device pixels.
struct GlyphRequest {
    std::uint32_t glyph = 0;
    float size = 0;
    /// The fraction of a pixel by which the glyph sits to the right of its pen.
    float phase = 0;
    /// How much thicker than designed its stems are.
    float weight = 0;
    /// Above 0, the glyph's contour is drawn instead, reaching this far to either side.
    float outline = 0;
};

/// Coverage of one glyph, top row first. `left` and `top` place its corner from the pen, y up.
struct GlyphCoverage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

/// The game's one typeface, which covers Chinese, Japanese, Korean, Latin and Cyrillic.
class Font {
public:
    /// Throws when the font file cannot be read.
    Font();
    ~Font();

    std::vector<ShapedGlyph> Shape(std::string_view utf8) const;
    bool HasGlyph(char32_t character) const;
    /// In ems, without kerning.
    float Advance(char32_t character) const;
    GlyphCoverage Rasterise(const GlyphRequest& request);
    /// Returns to the system the pages of the font file that glyphs and shaped runs have read since the
    /// last call; they are read again when needed. Also every few glyphs.
    void LetGoOfReadPages();
    /// Between pictures: lets go of the pages that glyphs have read at once, and of those that shaping alone
    /// has read only every so many pictures.
    void LetGoOfPagesBetweenPictures();

private:
    struct Libraries;
    std::unique_ptr<Libraries> m_Libraries;
};

} // namespace quorin
