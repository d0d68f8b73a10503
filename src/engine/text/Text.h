#pragma once

#include "engine/base/AssetName.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/LayoutSource.h"
#include "engine/text/GlyphBrush.h"
#include "engine/text/Paragraph.h"

#include <string>

namespace quorin {

NAMED_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// A label in its node's rectangle; what does not fit spills over. It reads `color`, `size` and `sprite`
/// tags and takes no taps unless told to.
///
/// Its words are a text id, which follows the language, or a literal. A literal that holds Chinese is
/// looked up with itself as the id.
class Text : public Graphic, public LayoutSource {
public:
    struct Colors {
        Color letters;
        Color outline;
    };

    Text() : Graphic(false) {}

    /// The literal as it was set, or the words of the id; with tags.
    const std::string& GetText() const;
    /// Replaces the id too.
    void SetText(std::string_view text);
    const TextId& GetTextId() const { return m_TextId; }
    void SetTextId(TextId id);
    /// What the player reads: translated, and without tags.
    const std::string& GetShownText() const;
    /// Turn off for what a player typed: it is then shown letter for letter, tags and all.
    void SetRich(bool rich) { Change(m_Rich, rich); }
    bool IsRich() const { return m_Rich; }

    float GetFontSize() const { return m_FontSize; }
    void SetFontSize(float size) { Change(m_FontSize, size); }
    /// Above 0, the text shrinks as far as this size to fit its rectangle.
    void SetMinFontSize(float size) { Change(m_MinFontSize, size); }
    TextAlign GetAlign() const { return m_Align; }
    void SetAlign(TextAlign align) { Change(m_Align, align); }
    /// Whether lines break at the rectangle's width.
    void SetWrap(bool wrap) { Change(m_Wrap, wrap); }
    /// A contour that drops a little, as wide as suits the size. A clear colour means none.
    void SetOutline(Color color) { m_Outline = color; }
    /// Draws in these instead of its own, which it keeps, and still fades with its own alpha.
    void OverrideColors(std::optional<Colors> colors) { m_Override = colors; }
    /// A text that wraps prefers at least the height of this many lines.
    void SetMinLines(int lines) { m_MinLines = lines; }

    /// With no wrapping and no shrinking.
    float GetPreferredWidth() const override;
    float GetPreferredHeight() const override;
    /// How far one character moves the pen at the font size; unset if the font lacks it.
    std::optional<float> GetAdvance(char32_t character) const;
    /// Whether the text, shrunk as far as it may, still spills over or has a word cut in two.
    bool Overflows() const;

    void Paint(Painter& painter) override;

private:
    FIELDS(m_Text, m_TextId, m_Rich, m_FontSize, m_MinFontSize, m_Align, m_Wrap, m_LineSpacing, m_MinLines,
           m_Outline)

    /// The text, translated and shaped.
    struct Words {
        int revision = 0;
        std::string translated;
        std::string shown;
        Paragraph paragraph;
        float width = 0;
        /// The last answer of GetPreferredHeight, and the width it was for.
        std::optional<Vec2> wrappedSize;
    };

    /// The words, set in a rectangle.
    struct Lines {
        Rect box;
        PlacedText placed;
        Rect bounds;
        mutable KeptGlyphs kept;
    };

    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value)
            ForgetWords();
    }
    /// The words must be measured anew, and whatever lays them out must hear of it.
    void ForgetWords();

    Words& GetWords() const;
    const Lines& GetLines() const;
    Paragraph::Setting SettingFor(float fontSize, bool hyphenate = false) const;
    Paragraph::Setting FittedSetting() const;
    bool Fits(const Paragraph::Setting& setting) const;
    void PaintGlyphs(const Painter& painter, const Lines& lines);
    float ChooseRasterScale(const Painter& painter);

    std::string m_Text;
    TextId m_TextId;
    bool m_Rich = true;
    float m_FontSize = 20;
    float m_MinFontSize = 0;
    TextAlign m_Align = TextAlign::Center;
    bool m_Wrap = false;
    float m_LineSpacing = 1;
    int m_MinLines = 0;
    Color m_Outline{0, 0, 0, 0};
    std::optional<Colors> m_Override;

    mutable std::optional<Words> m_Words;
    mutable std::optional<Lines> m_Lines;
    /// Device pixels to the unit: when it was last drawn, and what its glyphs were made for.
    float m_LastScale = 0;
    float m_RasterScale = 0;
    /// How many pictures after the one that set m_LastScale have shown it at that scale still.
    int m_PicturesAtScale = 0;
};

} // namespace quorin
