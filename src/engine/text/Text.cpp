#include "engine/text/Text.h"

#include "engine/base/App.h"
#include "engine/draw/list/SpriteBrush.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Register.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphBrush.h"
#include "engine/text/LineBalance.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Markup.h"
#include "engine/text/Translator.h"

#include <algorithm>
#include <cmath>

namespace quorin {
namespace {

constexpr int kNoTranslator = -1;
/// In reference pixels; nobody sees a text overflow by less.
constexpr float kFitTolerance = 0.5f;
/// A label is at rest once this many pictures after one have shown it at that one's scale, and only then
/// are its glyphs made for the scale. The eased end of a small swell moves it less from one picture to the
/// next than glyphs tell apart, and the duel's cards had each glyph made twice over for its breath.
constexpr int kPicturesToRest = 3;

/// How many glyphs each placed line holds, top first; a line starts where the pen drops.
std::vector<int> GlyphsPerLine(const PlacedText& placed) {
    std::vector<int> counts;
    float baseline = 0;
    for (const PlacedGlyph& glyph : placed.glyphs) {
        if (counts.empty() || glyph.pen.y != baseline)
            counts.push_back(0);
        baseline = glyph.pen.y;
        ++counts.back();
    }
    return counts;
}

/// A last line that holds a quarter of the longest one or less reads as a scrap left over, as a syllable
/// alone below a Japanese line.
bool EndsInAScrap(const PlacedText& placed) {
    const std::vector<int> counts = GlyphsPerLine(placed);
    return counts.size() > 1 && counts.back() * 4 <= *std::ranges::max_element(counts);
}

Vec2 ToFractions(TextAlign align) {
    const auto [row, column] = std::div(static_cast<int>(align), 3);
    return Vec2(column, 2 - row) / 2.f;
}

/// Generous: it only serves to skip labels that are out of sight.
Rect BoundsOf(const PlacedText& text) {
    Rect bounds;
    for (const PlacedGlyph& glyph : text.glyphs)
        bounds = bounds.Union({glyph.pen - glyph.size / 2, glyph.pen + glyph.size * 1.5f});
    for (const PlacedPicture& picture : text.pictures)
        bounds = bounds.Union(picture.area);
    return bounds;
}

} // namespace

Paragraph::Setting Balanced(const Paragraph& paragraph, const Rect& box, Paragraph::Setting setting) {
    if (setting.maxWidth >= kUnlimitedWidth || !EndsInAScrap(paragraph.Place(setting, box, {0, 1})))
        return setting;
    // The narrowest measure that keeps as many lines evens them out: the scrap takes words from above.
    const Paragraph::Extent full = paragraph.Measure(setting);
    const auto keepsLines = [&](float width) {
        Paragraph::Setting narrower = setting;
        narrower.maxWidth = width;
        const Paragraph::Extent extent = paragraph.Measure(narrower);
        return !extent.cutsWord && extent.size.y <= full.size.y + kFitTolerance;
    };
    float fits = setting.maxWidth;
    float tooNarrow = 0;
    while (fits - tooNarrow > 1) {
        const float middle = (fits + tooNarrow) / 2;
        (keepsLines(middle) ? fits : tooNarrow) = middle;
    }
    setting.maxWidth = fits;
    return setting;
}

REGISTER_COMPONENT(Text)

const std::string& Text::GetText() const {
    return m_TextId.IsEmpty() ? m_Text : GetWords().translated;
}

void Text::SetText(std::string_view text) {
    if (m_TextId.IsEmpty() && text == m_Text)
        return;
    m_Text = text;
    m_TextId = {};
    ForgetWords();
}

void Text::ForgetWords() {
    m_Words.reset();
    Layout::ContentChanged();
}

void Text::SetTextId(TextId id) {
    Change(m_Text, {});
    Change(m_TextId, std::move(id));
}

const std::string& Text::GetShownText() const {
    return GetWords().shown;
}

float Text::GetPreferredWidth() const {
    return GetWords().width;
}

float Text::GetPreferredHeight() const {
    Words& words = GetWords();
    const float width = GetNode().GetSize().x;
    if (!words.wrappedSize || words.wrappedSize->x != width)
        words.wrappedSize = Vec2(width, words.paragraph.Measure(SettingFor(m_FontSize)).size.y);
    const float leastLines = m_Wrap ? static_cast<float>(m_MinLines) : 0;
    return std::max(words.wrappedSize->y, leastLines * m_FontSize * Paragraph::kLineHeight * m_LineSpacing);
}

std::optional<float> Text::GetAdvance(char32_t character) const {
    const Font& font = App::Get<Font>();
    return font.HasGlyph(character) ? std::optional(font.Advance(character) * m_FontSize) : std::nullopt;
}

bool Text::Overflows() const {
    return !GetShownText().empty() && !Fits(FittedSetting());
}

void Text::Paint(Painter& painter) {
    const Lines& lines = GetLines();
    if (!painter.Shows(lines.bounds))
        return;
    for (const PlacedPicture& picture : lines.placed.pictures)
        SpriteBrush(painter, *picture.sprite, SpriteEffect::None, Color().WithAlpha(GetAlpha()))
            .PaintWhole(picture.area);
    if (!lines.placed.glyphs.empty())
        PaintGlyphs(painter, lines);
}

void Text::PaintGlyphs(const Painter& painter, const Lines& lines) {
    const std::vector<PlacedGlyph>& glyphs = lines.placed.glyphs;
    const Colors colors = m_Override.value_or(Colors{GetColor(), m_Outline});
    const Color letters = colors.letters.WithAlpha(GetAlpha());
    GlyphBrush brush(painter, ChooseRasterScale(painter), glyphs.front().pen);
    if (colors.outline.a > 0)
        brush.PaintOutlined(glyphs, letters, colors.outline, lines.kept);
    else
        brush.PaintPlain(glyphs, letters, lines.kept);
}

Text::Words& Text::GetWords() const {
    const Translator* translator = App::Find<Translator>();
    const int revision = translator ? translator->Revision() : kNoTranslator;
    if (m_Words && m_Words->revision == revision)
        return *m_Words;

    const bool hasId = !m_TextId.IsEmpty();
    const std::string& source = hasId ? m_TextId.name : m_Text;
    const bool translates = translator && (hasId || (m_Rich && HasChinese(source)));
    Words words{revision, translates ? translator->Translate(source) : source};
    StyledText styled = m_Rich ? ParseMarkup(words.translated) : WithoutMarkup(words.translated);
    words.paragraph = Paragraph(styled, m_FontSize);
    words.shown = std::move(styled.plain);
    words.width = words.paragraph.Measure({}).size.x;
    m_Lines.reset();
    return *(m_Words = std::move(words));
}

const Text::Lines& Text::GetLines() const {
    const Paragraph& paragraph = GetWords().paragraph;
    const Rect& box = GetNode().GetRect();
    if (!m_Lines || m_Lines->box != box) {
        m_Lines = Lines{box, paragraph.Place(FittedSetting(), box, ToFractions(m_Align))};
        m_Lines->bounds = BoundsOf(m_Lines->placed);
    }
    return *m_Lines;
}

Paragraph::Setting Text::SettingFor(float fontSize, bool hyphenate) const {
    const float width = GetNode().GetSize().x;
    return {m_Wrap && width > 0 ? width : kUnlimitedWidth, fontSize / m_FontSize, m_LineSpacing, hyphenate};
}

Paragraph::Setting Text::FittedSetting() const {
    const auto balance = [this](Paragraph::Setting setting) {
        return m_Wrap ? Balanced(GetWords().paragraph, GetNode().GetRect(), setting) : setting;
    };
    // A smaller size reads better than a split word, and a split word better than a cut one.
    for (const bool hyphenate : {false, true}) {
        float size = m_FontSize;
        // Whole steps, so that shrunk labels share their glyphs with others.
        while (m_MinFontSize > 0 && size - 1 >= m_MinFontSize && !Fits(SettingFor(size, hyphenate)))
            size -= 1;
        if (hyphenate || !m_Wrap || Fits(SettingFor(size, hyphenate)))
            return balance(SettingFor(size, hyphenate));
    }
    return balance(SettingFor(m_FontSize, true));
}

bool Text::Fits(const Paragraph::Setting& setting) const {
    const Paragraph::Extent extent = GetWords().paragraph.Measure(setting);
    const Vec2 room = GetNode().GetSize() + kFitTolerance;
    return !extent.cutsWord && extent.size.x <= room.x && extent.size.y - extent.margin <= room.y;
}

/// While a label grows or shrinks its glyphs are stretched; sharp ones are made when it comes to rest.
float Text::ChooseRasterScale(const Painter& painter) {
    const Painter::Setting& setting = painter.GetSetting();
    const float scale = glm::length(setting.toDevice.yAxis);
    if (IsSameScale(scale, m_LastScale)) {
        m_PicturesAtScale = std::min(m_PicturesAtScale + 1, kPicturesToRest);
    } else {
        m_LastScale = scale;
        m_PicturesAtScale = 0;
    }
    const bool isAtRest = m_PicturesAtScale >= kPicturesToRest;
    if (isAtRest || setting.pace == Pace::Still)
        m_RasterScale = scale;
    else if (m_RasterScale < setting.density)
        m_RasterScale = setting.density;
    return m_RasterScale;
}

} // namespace quorin
