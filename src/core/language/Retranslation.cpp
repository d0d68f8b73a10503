#include "core/language/Retranslation.h"

#include "core/language/NumberForms.h"
#include "core/text/Strings.h"
#include "engine/base/Format.h"

#include <fmt/args.h>

#include <algorithm>

namespace quorin {
namespace {

constexpr std::string_view kLineBreakTag = "</n>";
constexpr std::string_view kPlayerNameTag = "<username>";

/// Letters of any script: words that tell one pattern from another, unlike digits, blanks and signs.
bool HasLetter(std::string_view words) {
    return std::ranges::any_of(words, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

/// Splits "Level {0} of {1}" into its words and placeholders; nothing for a text without placeholders or
/// with braces of another kind.
bool SplitPattern(std::string_view text, std::vector<std::string>& words, std::vector<int>& slots) {
    words.assign(1, {});
    int nextAutomatic = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '}')
            return false;
        if (text[at] != '{') {
            words.back() += text[at];
            continue;
        }
        const std::size_t end = text.find('}', at);
        if (end == std::string_view::npos)
            return false;
        const std::string_view number = text.substr(at + 1, end - at - 1);
        if (!std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }) || number.size() > 2)
            return false;
        slots.push_back(number.empty() ? nextAutomatic++ : std::stoi(std::string(number)));
        words.emplace_back();
        at = end;
    }
    return !slots.empty();
}

/// A value cut out of a label keeps its tags whole: a pattern's words never lie inside one.
bool KeepsTagsWhole(std::string_view value) {
    int depth = 0;
    for (const char c : value) {
        depth += c == '<' ? 1 : c == '>' ? -1 : 0;
        if (depth < 0 || depth > 1)
            return false;
    }
    return depth == 0;
}

/// A value that is a number as a whole, read back to its digits and point: "12.5", "-3", "12480".
struct PlainNumber {
    std::string digits;
    /// Whether it was written with its thousands parted.
    bool isGrouped = false;
};

/// The number, when the whole value is one written with the decimal `mark` and, before the mark, the
/// `group` mark between its thousands: one to three digits, then groups of exactly three.
std::optional<PlainNumber> ReadNumber(std::string_view value, std::string_view mark, std::string_view group) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isBetweenDigits = [&](const std::string& read, std::size_t at, std::string_view sign) {
        return !sign.empty() && value.substr(at).starts_with(sign) && !read.empty() && isDigit(read.back()) &&
               at + sign.size() < value.size() && isDigit(value[at + sign.size()]) &&
               read.find('.') == std::string::npos;
    };
    PlainNumber number;
    std::size_t run = 0;
    for (std::size_t at = 0; at < value.size();) {
        if (isBetweenDigits(number.digits, at, group)) {
            if (number.isGrouped ? run != 3 : run > 3)
                return std::nullopt;
            number.isGrouped = true;
            run = 0;
            at += group.size();
        } else if (isBetweenDigits(number.digits, at, mark)) {
            if (number.isGrouped && run != 3)
                return std::nullopt;
            number.digits += '.';
            at += mark.size();
        } else if (isDigit(value[at])) {
            number.digits += value[at++];
            ++run;
        } else if (at == 0 && (value[at] == '-' || value[at] == '+')) {
            number.digits += value[at++];
        } else {
            return std::nullopt;
        }
    }
    const bool endsItsGroups = !number.isGrouped || number.digits.find('.') != std::string::npos || run == 3;
    if (number.digits.empty() || !endsItsGroups)
        return std::nullopt;
    return number;
}

} // namespace

Retranslation::Retranslation(const std::map<std::string, LanguageText, std::less<>>& rows,
                             MultiLanguageType from, MultiLanguageType to, Column column) {
    if (const auto mark = rows.find(kDecimalMarkId); mark != rows.end()) {
        m_FromMark = column(mark->second, from);
        m_ToMark = column(mark->second, to);
    }
    if (const auto group = rows.find(kGroupMarkId); group != rows.end()) {
        m_FromGroup = column(group->second, from);
        m_ToGroup = column(group->second, to);
    }
    for (const auto& [id, row] : rows) {
        const std::string& source = column(row, from);
        const std::string& target = column(row, to);
        if (source.empty() || target.empty() || source.find(kPlayerNameTag) != std::string::npos ||
            target.find(kPlayerNameTag) != std::string::npos)
            continue;
        std::string shown = ReplaceAll(source, kLineBreakTag, "\n");
        std::string translated = ReplaceAll(target, kLineBreakTag, "\n");
        Pattern pattern;
        if (!SplitPattern(shown, pattern.words, pattern.slots)) {
            if (shown.find('{') == std::string::npos)
                m_Whole.try_emplace(std::move(shown), std::move(translated));
            continue;
        }
        std::string allWords;
        for (const std::string& word : pattern.words)
            allWords += word;
        if (!HasLetter(allWords))
            continue;
        pattern.wordLength = allWords.size();
        pattern.target = std::move(translated);
        m_Patterns.push_back(std::move(pattern));
    }
    // The pattern with the most fixed words is the most particular: it is tried first.
    std::ranges::stable_sort(m_Patterns, std::greater{}, &Pattern::wordLength);
}

bool Retranslation::Match(const Pattern& pattern, std::string_view text, std::vector<std::string>& values) {
    const std::string& first = pattern.words.front();
    const std::string& last = pattern.words.back();
    if (text.size() < first.size() + last.size() || !text.starts_with(first) || !text.ends_with(last))
        return false;
    const std::string_view middle = text.substr(first.size(), text.size() - first.size() - last.size());
    values.clear();
    std::size_t at = 0;
    for (std::size_t word = 1; word + 1 < pattern.words.size(); ++word) {
        const std::size_t found = middle.find(pattern.words[word], at + 1);
        if (found == std::string_view::npos)
            return false;
        values.emplace_back(middle.substr(at, found - at));
        at = found + pattern.words[word].size();
    }
    if (at >= middle.size())
        return false;
    values.emplace_back(middle.substr(at));
    return std::ranges::all_of(values, [](const std::string& value) {
        return KeepsTagsWhole(value) && value.find('\n') == std::string::npos;
    });
}

std::optional<std::string> Retranslation::Translate(std::string_view text) const {
    if (auto whole = Translate(text, true))
        return whole;
    // Else the words between the tags, as in a name that code coloured: "<color=#c63a56>Mia</color>", and
    // each line of lines that code put together.
    std::string rebuilt;
    bool translatesAny = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t tag = std::min(text.find_first_of("<\n", at), text.size());
        if (tag > at) {
            // The blanks that part a run from its tags stay where they are.
            const std::string_view run = text.substr(at, tag - at);
            const std::size_t first = run.find_first_not_of(" \n");
            const std::size_t last = run.find_last_not_of(" \n");
            const std::string_view words =
                first == std::string_view::npos ? std::string_view() : run.substr(first, last + 1 - first);
            const auto translated = words.empty() ? std::nullopt : Translate(words, true);
            translatesAny = translatesAny || translated;
            rebuilt += translated ? std::string(run.substr(0, first)) + *translated +
                                        std::string(run.substr(last + 1))
                                  : std::string(run);
        }
        if (tag == text.size())
            break;
        const std::size_t end = text[tag] == '\n' ? tag : text.find('>', tag);
        if (end == std::string_view::npos)
            return std::nullopt;
        rebuilt += text.substr(tag, end + 1 - tag);
        at = end + 1;
    }
    return translatesAny ? std::optional(rebuilt) : std::nullopt;
}

std::string Retranslation::Renumbered(const std::string& value) const {
    if (m_FromMark == m_ToMark && m_FromGroup == m_ToGroup)
        return value;
    const auto number = ReadNumber(value, m_FromMark, m_FromGroup);
    if (!number)
        return value;
    const std::size_t point = std::min(number->digits.find('.'), number->digits.size());
    const std::string whole = number->digits.substr(0, point);
    std::string renumbered = number->isGrouped ? GroupedDigits(whole, m_ToGroup) : whole;
    if (point < number->digits.size())
        renumbered += m_ToMark + number->digits.substr(point + 1);
    return renumbered;
}

std::optional<std::string> Retranslation::TranslateJoined(std::string_view text) const {
    for (std::size_t split = 1; split < text.size(); ++split) {
        // Only between whole characters.
        if ((static_cast<unsigned char>(text[split]) & 0xC0) == 0x80)
            continue;
        const auto head = m_Whole.find(text.substr(0, split));
        if (head == m_Whole.end())
            continue;
        const bool isSpaced = text[split] == ' ';
        const auto tail = m_Whole.find(text.substr(isSpaced ? split + 1 : split));
        if (tail != m_Whole.end())
            return head->second + (isSpaced ? " " : "") + tail->second;
    }
    return std::nullopt;
}

std::optional<std::string> Retranslation::Translate(std::string_view text, bool translatesValues) const {
    if (const auto whole = m_Whole.find(text); whole != m_Whole.end())
        return whole->second;
    std::vector<std::string> values;
    for (const Pattern& pattern : m_Patterns) {
        if (!Match(pattern, text, values))
            continue;
        // A value may be a text too, such as a name, or a pattern filled in, such as a duration.
        std::vector<std::string> bySlot(static_cast<std::size_t>(std::ranges::max(pattern.slots)) + 1);
        for (std::size_t slot = 0; slot < values.size(); ++slot) {
            const auto translated = translatesValues ? Translate(values[slot], false) : std::nullopt;
            bySlot[static_cast<std::size_t>(pattern.slots[slot])] =
                translated.value_or(Renumbered(values[slot]));
        }
        fmt::dynamic_format_arg_store<fmt::format_context> filled;
        for (const std::string& each : bySlot)
            filled.push_back(each);
        return FormatPacked(pattern.target, filled);
    }
    // Code that put two texts side by side, such as a prefix and a name.
    return TranslateJoined(text);
}

} // namespace quorin
