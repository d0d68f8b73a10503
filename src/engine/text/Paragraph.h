#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace quorin {

struct Sprite;
struct StyledText;

/// The width to give for lines that end only at line feeds.
inline constexpr float kUnlimitedWidth = std::numeric_limits<float>::infinity();

struct PlacedGlyph {
    std::uint32_t glyph = 0;
    /// The pen on the baseline, y up.
    Vec2 pen{};
    float size = 0;
    /// From a `color` tag.
    std::optional<Color> color;
};

struct PlacedPicture {
    const Sprite* sprite = nullptr;
    Rect area;
};

struct PlacedText {
    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedPicture> pictures;
};

/// A shaped text that can be broken into lines at any width and scale without shaping it again.
class Paragraph {
public:
    /// How the lines are set.
    struct Setting {
        float maxWidth = kUnlimitedWidth;
        /// Multiplies every font size.
        float scale = 1;
        float lineSpacing = 1;
        /// Whether a word wider than a whole line is split with a hyphen, or between its Korean syllables,
        /// rather than cut.
        bool hyphenate = false;
    };

    struct Extent {
        Vec2 size{};
        /// The part of the height above the first line's letters and below the last line's.
        float margin = 0;
        /// A word was wider than a whole line and had to be cut.
        bool cutsWord = false;
    };

    /// In ems. The font's own 1.45 is made for books and looks loose on a button.
    static constexpr float kLineHeight = 1.25f;

    Paragraph() = default;
    Paragraph(const StyledText& text, float fontSize);

    Extent Measure(const Setting& setting) const;
    /// Sets the lines in `box`; `align` runs from (0, 0) for bottom left to (1, 1) for top right.
    PlacedText Place(const Setting& setting, const Rect& box, Vec2 align) const;

private:
    enum class Kind : std::uint8_t { Ink, Blank, LineFeed };

    struct Item {
        std::uint32_t glyph = 0;
        Kind kind = Kind::Ink;
        bool mayStartLine = false;
        /// A line may end before it, inside a word, with a hyphen.
        bool mayHyphenate = false;
        /// A line may end before it, inside a Korean word, with no hyphen.
        bool maySplitSyllables = false;
        float size = 0;
        float advance = 0;
        Vec2 shift{};
        std::optional<Color> color;
        /// Drawn in place of the glyph.
        const Sprite* picture = nullptr;
    };

    /// Lengths are unscaled; the width leaves out blanks at the end.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float fontSize = 0;
        bool cutsWord = false;
        /// It ends in a hyphen, which the width counts.
        bool hyphenated = false;
    };

    void AddPicture(const std::string& name, float size, bool mayStartLine);
    void KeepAmountsWithPictures();
    std::vector<Line> BreakLines(const Setting& setting) const;
    Line NextLine(std::size_t begin, float maxWidth, bool hyphenate) const;
    float HyphenWidth(std::size_t before) const;
    Line MakeLine(std::size_t begin, std::size_t end) const;

    std::vector<Item> m_Items;
    float m_FontSize = 0;
    /// The hyphen's glyph and its advance in ems, when a word may be split.
    std::uint32_t m_HyphenGlyph = 0;
    float m_HyphenAdvance = 0;
};

} // namespace quorin
