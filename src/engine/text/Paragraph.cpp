/*
 * Shapes a styled text once into a flat list of items, then breaks, measures and places lines from
 * that list alone. `Measure` and `Place` both get their lines from `BreakLines`, so the same
 * setting gives them the same lines. Items and lines are kept unscaled, and the scale comes in
 * only when a size or a position is handed out.
 */
#include "engine/text/Paragraph.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/base/Log.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Markup.h"

namespace quorin {
namespace {

/// The side of a picture's square, in ems. Icons have a clear rim, so they may be higher than the line.
constexpr float kPictureSize = 1.4f;
/// How far the middle of capitals and Chinese characters lies above the baseline, in ems.
constexpr float kLetterMiddle = 0.37f;
/// Keeps a box that was sized to its text from wrapping it over a rounding error.
constexpr float kWidthTolerance = 0.01f;
/// The two bytes of U+00AD in UTF-8. A soft hyphen shows only where a line ends at it.
constexpr std::string_view kSoftHyphenBytes = "\xC2\xAD";

// The longer side becomes 1.4 em and the other keeps its proportion. At an em of 20, a sprite of
// 64 by 32 is drawn 28 by 14, with its centre 14 to the right of the pen and 7.4 above it.
Rect PictureArea(const Sprite& sprite, Vec2 pen, float em) {
    const Vec2 size(sprite.width, sprite.height);
    return Rect::FromCenter(pen + Vec2(kPictureSize / 2, kLetterMiddle) * em,
                            size * (kPictureSize * em / std::max(size.x, size.y)));
}

} // namespace

Paragraph::Paragraph(const StyledText& text, float fontSize) : m_FontSize(fontSize) {
    if (text.plain.empty())
        return;
    const std::string_view plain = text.plain;
    // The flags are found for the whole text and not run by run, so that a place where the style
    // changes is judged with the letters on both sides. They are indexed by byte in `plain`.
    const std::vector<bool> breaks = App::Get<LineBreaker>().FindBreaks(plain);
    const std::vector<bool> hyphenations = LineBreaker::FindHyphenations(plain);
    const std::vector<bool> syllableSplits = LineBreaker::FindSyllableSplits(plain);
    bool followsSoftHyphen = false;
    for (const StyledRun& run : text.runs) {
        const float size = run.size.value_or(fontSize);
        if (run.picture) {
            AddPicture(*run.picture, size, breaks[run.begin]);
            continue;
        }
        for (const ShapedGlyph& shaped :
             App::Get<Font>().Shape(plain.substr(run.begin, run.end - run.begin))) {
            // Glyph offsets count from the start of the run that was shaped, the flags from the
            // start of the text.
            const std::size_t offset = run.begin + shaped.offset;
            if (plain.substr(offset).starts_with(kSoftHyphenBytes)) {
                followsSoftHyphen = true;
                continue;
            }
            // Unsigned, because the bytes of a letter beyond ASCII could otherwise be negative and
            // pass for blanks.
            const auto first = static_cast<unsigned char>(plain[offset]);
            const Kind kind = first == '\n' ? Kind::LineFeed : first <= ' ' ? Kind::Blank : Kind::Ink;
            // Control characters such as tabs and line feeds take no width, whatever the font
            // says; a space keeps its own.
            const float advance = first < ' ' ? 0 : shaped.advance * size;
            // A line breaks after a soft hyphen only as a split word does.
            const bool mayStartLine = breaks[offset] && !std::exchange(followsSoftHyphen, false);
            m_Items.push_back({shaped.glyph, kind, mayStartLine, hyphenations[offset], syllableSplits[offset],
                               size, advance, Vec2(shaped.shiftX, shaped.shiftY) * size, run.color});
        }
    }
    KeepAmountsWithPictures();
    if (std::ranges::any_of(m_Items, &Item::mayHyphenate)) {
        const std::vector<ShapedGlyph> hyphen = App::Get<Font>().Shape("-");
        // The advance stays in ems, as the hyphen takes the size of the letter it follows.
        m_HyphenGlyph = hyphen.front().glyph;
        m_HyphenAdvance = hyphen.front().advance;
    }
}

void Paragraph::AddPicture(const std::string& name, float size, bool mayStartLine) {
    const Sprite* sprite = App::Get<Assets>().FindSprite(name);
    if (!sprite)
        LogError("A text asks for the missing sprite \"{}\"", name);
    // A missing sprite becomes a blank: it keeps its room of 1.4 em but draws nothing. A found one
    // is held by pointer, so it must outlive the paragraph.
    m_Items.push_back({.kind = sprite ? Kind::Ink : Kind::Blank,
                       .mayStartLine = mayStartLine,
                       .size = size,
                       .advance = kPictureSize * size,
                       .picture = sprite});
}

/// A coin at the end of one line and its amount on the next would read as two things.
void Paragraph::KeepAmountsWithPictures() {
    bool followsPicture = false;
    for (Item& item : m_Items) {
        if (followsPicture && !item.picture)
            item.mayStartLine = false;
        // Blanks leave the flag as it is. In a coin, a space and "50 gold", neither the space nor
        // the 5 may start a line, but "gold" still may.
        if (item.kind != Kind::Blank)
            followsPicture = item.picture != nullptr;
    }
}

Paragraph::Extent Paragraph::Measure(const Setting& setting) const {
    const std::vector<Line> lines = BreakLines(setting);
    Extent extent;
    for (const Line& line : lines) {
        // Spacing lies between lines, so the last one goes without. Two lines of size 20 at a
        // spacing of 1.5 are 37.5 + 25 = 62.5 high.
        const float spacing = &line == &lines.back() ? 1 : setting.lineSpacing;
        extent.size.x = std::max(extent.size.x, line.width * setting.scale);
        extent.size.y += line.fontSize * setting.scale * kLineHeight * spacing;
        extent.cutsWord |= line.cutsWord;
    }
    extent.margin = (lines.front().fontSize + lines.back().fontSize) * setting.scale * (kLineHeight - 1) / 2;
    return extent;
}

PlacedText Paragraph::Place(const Setting& setting, const Rect& box, Vec2 align) const {
    PlacedText placed;
    placed.glyphs.reserve(m_Items.size());
    const float scale = setting.scale;
    // With y up, the room left over is shared out by `align.y`: a text 60 high in a box of 100,
    // aligned at 0.5, starts 20 below the top. A text higher than its box has negative room and
    // spills over by the same rule.
    float top = box.max.y - (box.Size().y - Measure(setting).size.y) * (1 - align.y);
    for (const Line& line : BreakLines(setting)) {
        const float em = line.fontSize * scale;
        // The middle of the letters, not the baseline, sits in the middle of the line, which puts
        // the baseline 0.625 + 0.37 = 0.995 em below the top.
        Vec2 pen(box.min.x + (box.Size().x - line.width * scale) * align.x,
                 top - em * (kLineHeight / 2 + kLetterMiddle));
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Item& item = m_Items[i];
            if (item.picture)
                placed.pictures.push_back({item.picture, PictureArea(*item.picture, pen, item.size * scale)});
            else if (item.kind == Kind::Ink)
                placed.glyphs.push_back(
                    {item.glyph, pen + item.shift * scale, item.size * scale, item.color});
            // Blanks draw nothing but still move the pen.
            pen.x += item.advance * scale;
        }
        if (line.hyphenated) {
            const Item& last = m_Items[line.end - 1];
            placed.glyphs.push_back({m_HyphenGlyph, pen, last.size * scale, last.color});
        }
        top -= em * kLineHeight * setting.lineSpacing;
    }
    return placed;
}

std::vector<Paragraph::Line> Paragraph::BreakLines(const Setting& setting) const {
    // Compares in unscaled lengths: a width of 200 at a scale of 0.5 has room for 400.
    const float maxWidth = setting.maxWidth / setting.scale + kWidthTolerance;
    // The first line is made even without items, so callers may rely on `front` and `back`.
    std::vector<Line> lines{NextLine(0, maxWidth, setting.hyphenate)};
    while (lines.back().end < m_Items.size())
        lines.push_back(NextLine(lines.back().end, maxWidth, setting.hyphenate));
    return lines;
}

Paragraph::Line Paragraph::NextLine(std::size_t begin, float maxWidth, bool hyphenate) const {
    std::size_t lastBreak = begin;
    // The last place inside the first word where it may be split and its first part still fits.
    std::size_t lastSplit = begin;
    bool splitsWithHyphen = false;
    float width = 0;
    for (std::size_t i = begin; i < m_Items.size(); ++i) {
        const Item& item = m_Items[i];
        // The line feed belongs to the line it ends, so the next line starts after it.
        if (item.kind == Kind::LineFeed)
            return MakeLine(begin, i + 1);
        if (item.mayStartLine)
            lastBreak = i;
        // `width` does not yet hold this item, so it is the length of the part that would stay.
        // With letters 15 wide, a hyphen of 8, room for 100 and splits allowed before the fifth
        // and seventh letters, the later one wins, as 90 + 8 still fits. `HyphenWidth` looks at
        // the item before, hence the test of `i` comes first.
        if (hyphenate && item.mayHyphenate && i > begin && width + HyphenWidth(i) <= maxWidth) {
            lastSplit = i;
            splitsWithHyphen = true;
        } else if (hyphenate && item.maySplitSyllables && i > begin && width <= maxWidth) {
            lastSplit = i;
            splitsWithHyphen = false;
        }
        width += item.advance;
        // Blanks may hang over the edge, as a line's width leaves them out. The first item is
        // taken however wide it is; otherwise a line could be empty and `BreakLines` would never
        // end.
        if (width <= maxWidth || item.kind == Kind::Blank || i == begin)
            continue;
        // A split counts only if no ordinary break was found, so a later word moves down whole.
        if (lastBreak == begin && lastSplit > begin) {
            Line line = MakeLine(begin, lastSplit);
            line.hyphenated = splitsWithHyphen;
            if (splitsWithHyphen)
                line.width += HyphenWidth(lastSplit);
            return line;
        }
        // `lastBreak` still at `begin` means that the word fills the line and has no usable split,
        // so it is cut before the item that ran over.
        Line line = MakeLine(begin, lastBreak == begin ? i : lastBreak);
        line.cutsWord = lastBreak == begin;
        return line;
    }
    return MakeLine(begin, m_Items.size());
}

float Paragraph::HyphenWidth(std::size_t before) const {
    return m_HyphenAdvance * m_Items[before - 1].size;
}

Paragraph::Line Paragraph::MakeLine(std::size_t begin, std::size_t end) const {
    // Blanks count at the very end of the text: a label may be one piece of a longer row.
    const bool keepsBlanks = end == m_Items.size();
    // An empty range has no item to take a size from, so an empty text is as high as one line of
    // the paragraph's font size.
    Line line{begin, end, 0, begin == end ? m_FontSize : 0, false, false};
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) {
        width += m_Items[i].advance;
        // The width catches up at each inked item, so blanks between words count and those after
        // the last do not. Two letters and two spaces of 10 each measure 20, or 40 at the end of
        // the text.
        if (m_Items[i].kind == Kind::Ink || keepsBlanks)
            line.width = width;
        // Blanks and line feeds count here, which gives a line without letters its height.
        line.fontSize = std::max(line.fontSize, m_Items[i].size);
    }
    return line;
}

} // namespace quorin
