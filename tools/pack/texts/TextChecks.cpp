/*
 * Compares a translation with the Chinese text in the first column and tests it against a font.
 * CheckTranslation collects placeholders and tags from both texts, then looks for a missing glyph,
 * and throws at the first difference or gap, so one call reports at most one problem. The place it
 * blames is that of the translation.
 */
#include "pack/texts/TextChecks.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/text/CodePoints.h"
#include "engine/text/Font.h"

namespace quorin {

namespace {

constexpr std::string_view kUserNameMark = "<username>";
constexpr std::string_view kLineBreakMark = "</n>";
constexpr char32_t kSoftHyphen = 0xAD;
constexpr char32_t kFirstPrintable = 0x20;

std::string LanguageName(std::size_t language) {
    return EnumName(kLanguageCodes.at(language).language);
}

std::string Joined(const auto& items) {
    // An empty side of a comparison shows up as "none" in the message instead of a blank.
    return items.empty() ? std::string("none") : fmt::format("{}", fmt::join(items, " "));
}

std::string Utf8Of(char32_t character) {
    std::string bytes;
    if (character < 0x80) {
        bytes += static_cast<char>(character);
    } else if (character < 0x800) {
        // The lead byte carries the high bits and each following byte six more: U+00E9 becomes C3
        // A9.
        bytes += static_cast<char>(0xC0 | (character >> 6));
        bytes += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        bytes += static_cast<char>(0xE0 | (character >> 12));
        bytes += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (character >> 18));
        bytes += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (character & 0x3F));
    }
    return bytes;
}

} // namespace

std::set<std::string> FindPlaceholders(const std::string& text) {
    std::set<std::string> found;
    if (text.find(kUserNameMark) != std::string::npos) {
        found.insert(std::string(kUserNameMark));
    }
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        // `end` is the first character after the digits. "{1:F1}" is stored as "{1}", so a
        // different format is no difference; "{}" has no digits and "{12" has no end, so both are
        // passed over.
        const std::size_t end = text.find_first_not_of("0123456789", open + 1);
        if (end > open + 1 && end != std::string::npos) {
            found.insert(text.substr(open, end - open) + "}");
        }
    }
    // Being a set, this ignores order and repeats: a translation may use "{0}" twice where the
    // Chinese has it once.
    return found;
}

std::vector<std::string> FindTags(const std::string& text) {
    std::vector<std::string> tags;
    for (std::size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
        // Stopping at either bracket keeps a lone "<" from swallowing a later tag: in "a < b <i>"
        // the first one meets another "<" and is skipped, and the second yields "<i>".
        const std::size_t close = text.find_first_of("<>", open + 1);
        if (close == std::string::npos || text[close] != '>') {
            continue;
        }
        const std::string tag = text.substr(open, close - open + 1);
        if (tag != kUserNameMark && tag != kLineBreakMark) {
            tags.push_back(tag);
        }
    }
    // Word order differs between languages, so positions must not matter. Repeats are kept,
    // though, so two "<i>" do not match one.
    std::ranges::sort(tags);
    return tags;
}

std::optional<char32_t> FindMissingGlyph(const std::string& text, const Font& font) {
    // Going by code points rather than bytes lets a character of several bytes be looked up as one
    // glyph.
    for (const char32_t character : ToCodePoints(text)) {
        if (character >= kFirstPrintable && character != kSoftHyphen && !font.HasGlyph(character)) {
            return character;
        }
    }
    return std::nullopt;
}

void CheckTranslation(const SourceText& text, std::size_t language, const Font& font) {
    // The caller must make sure that this language has a text, since the column is dereferenced
    // unchecked; the same holds for the Chinese one. For the first language both are the same
    // text, which leaves the font as the one real test.
    const WrittenText& written = *text.columns.at(language);
    const std::string& chinese = text.columns.front()->text;
    const std::string name = LanguageName(language);
    if (const auto placeholders = FindPlaceholders(written.text); placeholders != FindPlaceholders(chinese)) {
        throw ContentError(
            written.place,
            fmt::format("the placeholders of '{}' differ between Chinese and {}: {} against {}", text.id,
                        name, Joined(placeholders), Joined(FindPlaceholders(chinese))));
    }
    if (const auto tags = FindTags(written.text); tags != FindTags(chinese)) {
        throw ContentError(written.place,
                           fmt::format("the tags of '{}' differ between Chinese and {}: {} against {}",
                                       text.id, name, Joined(tags), Joined(FindTags(chinese))));
    }
    if (const auto missing = FindMissingGlyph(written.text, font)) {
        throw ContentError(written.place,
                           fmt::format("the {} text of '{}' holds '{}' (U+{:04X}), which the font lacks",
                                       name, text.id, Utf8Of(*missing),
                                       static_cast<std::uint32_t>(*missing)));
    }
}

} // namespace quorin
