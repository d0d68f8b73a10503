/*
 * Basic text helpers that work on bytes, apart from `FilterEmoji`, which decodes UTF-8. Those that
 * return a `string_view` point into the caller's text, so that text must outlive the result; the
 * others return copies.
 */
#include "core/text/Strings.h"

#include <regex>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace quorin {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr UChar32 kFirstDingbat = 0x2702;
constexpr UChar32 kLastDingbat = 0x27B0;

bool IsPlainCharacter(UChar32 character) {
    // Drops everything above U+FFFF, which takes most emoji but also rarer ideographs. The
    // decoder's negative value for malformed bytes fails the same test, so those go too.
    if (!U_IS_BMP(character) || (character >= kFirstDingbat && character <= kLastDingbat))
        return false;
    const auto category = u_charType(character);
    return category != U_PRIVATE_USE_CHAR && category != U_UNASSIGNED;
}

} // namespace

// Changes ASCII letters only. The bytes of longer UTF-8 characters lie outside 'A' to 'Z' and stay
// intact, whatever the locale.
std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return lower;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    // A text of nothing but white space becomes empty.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

// Keeps empty pieces and gives at least one: "a,,b" has three, "a," has two, and the empty text
// gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Split_Regex(const std::string& text, const std::string& pattern) {
    // A malformed pattern makes the constructor throw `std::regex_error`.
    const std::regex separator(pattern);
    std::vector<std::string> pieces;
    auto rest = text.begin();
    for (std::sregex_iterator match(text.begin(), text.end(), separator), end; match != end; ++match) {
        pieces.push_back(match->prefix());
        // Remembers where the last match ended, because the iterator holds no match once the loop
        // is over. Without a match it stays at the start, and the whole text is the only piece.
        rest = match->suffix().first;
    }
    pieces.emplace_back(rest, text.end());
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at every position, and the loop would not end.
    if (from.empty())
        return text;
    // Goes on behind the inserted text, so replacing "a" by "aa" does not find its own result
    // again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string_view SplitLast(std::string_view text, char separator) {
    const std::size_t at = text.rfind(separator);
    return at == std::string_view::npos ? text : text.substr(at + 1);
}

std::string_view SubString(std::string_view text, char separator) {
    // Without the separator `find` gives `npos`, and the whole text is returned.
    return text.substr(0, text.find(separator));
}

std::string_view GetLastSuffix(std::string_view text, std::string_view marker) {
    const std::size_t at = text.rfind(marker);
    // Unlike `SplitLast`, gives the empty text when nothing is found, since `npos` is also past
    // the size.
    return at >= text.size() ? std::string_view{} : text.substr(at + 1);
}

std::string FilterEmoji(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::string kept;
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t start = next;
        UChar32 character = 0;
        // Moves `next` behind the whole character, so `start` to `next` spans exactly its bytes.
        U8_NEXT(bytes, next, text.size(), character);
        if (IsPlainCharacter(character))
            kept.append(text.substr(start, next - start));
    }
    return kept;
}

} // namespace quorin
