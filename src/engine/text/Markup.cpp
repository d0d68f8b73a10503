/*
 * Splits a tagged string into plain text and the runs that style it. The reader eats its input
 * from the front: a tag it knows changes the style of what follows or adds a picture, and the rest
 * is appended in the style then current. Colours and sizes have a stack each, so the innermost
 * open tag of a kind decides, whatever the other kind does.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace quorin {
namespace {

/// Keeps a stray tag from asking for glyphs larger than the screen.
constexpr int kLargestTagSize = 300;

struct TagColor {
    std::string_view name;
    std::string_view hex;
};

/// Names stand for the game's palette, not for the pure primaries.
constexpr std::array kTagColors{
    TagColor{"white", "#ffffff"},  TagColor{"black", "#33224a"},  TagColor{"red", "#f65a5f"},
    TagColor{"orange", "#ff9a33"}, TagColor{"yellow", "#ffd040"}, TagColor{"green", "#32963f"},
    TagColor{"blue", "#47a4f5"},   TagColor{"purple", "#8d6df0"}, TagColor{"grey", "#9096c2"},
};

// The names are compared as they stand, so the value must already be in lower case, as
// `NormaliseTag` leaves it.
std::optional<Color> ReadTagColor(std::string_view value) {
    const auto named = std::ranges::find(kTagColors, value, &TagColor::name);
    return Color::Parse(named == kTagColors.end() ? value : named->hex);
}

std::optional<float> ReadTagSize(std::string_view value) {
    int size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The number must fill the whole value: "24px" and "24.5" are refused, as are 0 and a number
    // too large for an int, while 500 becomes 300. A refused tag stays in the text as words.
    if (error != std::errc() || end != value.data() + value.size() || size <= 0)
        return std::nullopt;
    return static_cast<float>(std::min(size, kLargestTagSize));
}

/// Lower case, without blanks and quotes.
std::string NormaliseTag(std::string_view tag) {
    std::string result;
    for (const char letter : tag)
        if (letter != ' ' && letter != '"')
            result += letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    return result;
}

/// The values of the open tags of one kind.
template <class T>
class OpenTags {
public:
    bool Open(const std::optional<T>& value) {
        if (value)
            m_Values.push_back(*value);
        return value.has_value();
    }

    // True even with nothing open, so that a stray closing tag is swallowed and not shown.
    bool Close() {
        if (!m_Values.empty())
            m_Values.pop_back();
        return true;
    }

    std::optional<T> Current() const {
        return m_Values.empty() ? std::nullopt : std::optional(m_Values.back());
    }

private:
    std::vector<T> m_Values;
};

class MarkupReader {
public:
    StyledText Read(std::string_view text) {
        while (!text.empty()) {
            const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && TakeTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
            // The search starts at 1, so at least one character is taken and the loop moves on
            // even when a '<' opens no tag. In `<b<color=red>` the first try fails, "<b" becomes
            // words, and the colour tag is then read.
            const std::string_view words = text.substr(0, text.find('<', 1));
            Append(words);
            text.remove_prefix(words.size());
        }
        return std::move(m_Result);
    }

private:
    bool TakeTag(std::string_view tag) { return TakePicture(tag) || TakeStyle(NormaliseTag(tag)); }

    bool TakePicture(std::string_view tag) {
        constexpr std::string_view kPlaceholder = "\uFFFC";
        if (!tag.ends_with('/') || !NormaliseTag(tag).starts_with("sprite="))
            return false;
        // Unlike the rest of a tag, the name keeps its letter case.
        tag.remove_prefix(tag.find_first_not_of(' ', tag.find('=') + 1));
        // The slash goes last: with it in place the search for the name's first letter finds
        // something even in `<sprite=/>`.
        tag.remove_suffix(1);
        Append(kPlaceholder);
        m_Result.runs.back().picture = tag;
        return true;
    }

    bool TakeStyle(std::string_view tag) {
        constexpr std::string_view kColor = "color=";
        constexpr std::string_view kSize = "size=";
        if (tag.starts_with(kColor))
            return m_Colors.Open(ReadTagColor(tag.substr(kColor.size())));
        if (tag.starts_with(kSize))
            return m_Sizes.Open(ReadTagSize(tag.substr(kSize.size())));
        if (tag == "/color")
            return m_Colors.Close();
        return tag == "/size" && m_Sizes.Close();
    }

    // Each call adds a run that starts where the last one ended: `a<color=red>b` gives 0 to 1
    // unset and 1 to 2 red.
    void Append(std::string_view words) {
        const std::size_t begin = m_Result.plain.size();
        m_Result.plain += words;
        m_Result.runs.push_back({begin, m_Result.plain.size(), m_Colors.Current(), m_Sizes.Current()});
    }

    StyledText m_Result;
    OpenTags<Color> m_Colors;
    OpenTags<float> m_Sizes;
};

} // namespace

StyledText ParseMarkup(std::string_view text) {
    return MarkupReader().Read(text);
}

StyledText WithoutMarkup(std::string_view text) {
    StyledText result{std::string(text), {}};
    // Empty text gets no run, since no run may be empty.
    if (!text.empty())
        result.runs.push_back({0, text.size(), std::nullopt, std::nullopt});
    return result;
}

} // namespace quorin
