#include "engine/text/LineBreaker.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace quorin {
namespace {

constexpr UChar32 kSoftHyphen = 0xAD;
constexpr std::size_t kLettersBefore = 2;
constexpr std::size_t kLettersAfter = 3;

struct Letter {
    UChar32 character = 0;
    /// The byte where it starts.
    std::size_t offset = 0;
};

bool IsVowel(UChar32 character) {
    static constexpr std::u32string_view kVowels = U"aeiouyäöüéèêëàâîïôûœæаеёиоуыэюя";
    return kVowels.find(static_cast<char32_t>(u_tolower(character))) != std::u32string_view::npos;
}

/// A letter that never begins the part after the hyphen: the Russian signs and the short i.
bool IsClinging(UChar32 character) {
    static constexpr std::u32string_view kClinging = U"ьъй";
    return kClinging.find(static_cast<char32_t>(u_tolower(character))) != std::u32string_view::npos;
}

bool IsOneOf(UChar32 character, std::u32string_view letters) {
    return letters.find(static_cast<char32_t>(u_tolower(character))) != std::u32string_view::npos;
}

/// Two consonants that begin a syllable together: "ch", "ck" and the like, and a stop before l or r.
bool BeginTogether(UChar32 first, UChar32 second) {
    const UChar32 a = u_tolower(first);
    const UChar32 b = u_tolower(second);
    if ((b == 'h' && IsOneOf(a, U"cspgt")) || (a == 'c' && b == 'k'))
        return true;
    return (IsOneOf(b, U"lr") && IsOneOf(a, U"bcdfgkptvw")) || (IsOneOf(b, U"лр") && IsOneOf(a, U"бвгдкптф"));
}

bool IsHyphenatedScript(UChar32 character) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(character, &status);
    return script == USCRIPT_LATIN || script == USCRIPT_CYRILLIC;
}

/// Where the consonants before the vowel at `vowel`, which follow the vowel before them, split: before the
/// last, or before a pair or "sch" that begins a syllable, as in "Mit-glie-der", "Fla-sche", "боль-шой".
std::size_t SplitOfCluster(const std::vector<Letter>& word, std::size_t firstConsonant, std::size_t vowel) {
    std::size_t split = vowel - 1;
    if (split > firstConsonant && BeginTogether(word[split - 1].character, word[split].character)) {
        --split;
        if (split > firstConsonant && u_tolower(word[split - 1].character) == 's' &&
            u_tolower(word[split].character) == 'c')
            --split;
    }
    while (split < vowel && IsClinging(word[split].character))
        ++split;
    return split;
}

void MarkWord(const std::vector<Letter>& word, const std::vector<std::size_t>& softHyphens,
              std::vector<bool>& hyphenations) {
    if (!softHyphens.empty()) {
        for (const std::size_t offset : softHyphens)
            hyphenations[offset] = true;
        return;
    }
    if (word.empty() || !IsHyphenatedScript(word.front().character))
        return;
    std::optional<std::size_t> firstConsonant;
    for (std::size_t at = 0; at < word.size(); ++at) {
        if (!IsVowel(word[at].character)) {
            // Consonants count once a vowel stands before them.
            if (!firstConsonant && at > 0 && IsVowel(word[at - 1].character))
                firstConsonant = at;
            continue;
        }
        if (!firstConsonant)
            continue;
        const std::size_t split = SplitOfCluster(word, *firstConsonant, at);
        firstConsonant.reset();
        // After a hard or soft sign the next part may begin with the vowel itself, as in "подъ-езд".
        const bool beginsPart = split < at || IsClinging(word[split - 1].character);
        if (split >= kLettersBefore && word.size() - split >= kLettersAfter && beginsPart)
            hyphenations[word[split].offset] = true;
    }
}

/// Words that a hyphen joins to the word before, which a line never splits off: the French pronouns after a
/// verb ("Répare-le", "a-t-il"), "quelques-uns" and "toi-même", and the Russian particles ("кто-то",
/// "скажи-ка").
bool IsJoinedWord(std::u32string_view word) {
    static constexpr std::u32string_view kJoined[] = {
        U"je",  U"tu",  U"il",   U"elle", U"on",    U"nous", U"vous", U"ils",    U"elles", U"le",  U"la",
        U"les", U"lui", U"leur", U"moi",  U"toi",   U"soi",  U"en",   U"y",      U"ce",    U"t",   U"là",
        U"ci",  U"uns", U"unes", U"même", U"mêmes", U"то",   U"либо", U"нибудь", U"ка",    U"таки"};
    return std::ranges::find(kJoined, word) != std::end(kJoined);
}

/// The letters from `at` on, in lower case, up to the first character that is not one.
std::u32string LowerWordAt(std::string_view utf8, std::size_t at) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const int length = static_cast<int>(utf8.size());
    std::u32string word;
    for (int next = static_cast<int>(at); next < length;) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(bytes, next, length, character);
        if (!u_isalpha(character))
            break;
        word.push_back(static_cast<char32_t>(u_tolower(character)));
    }
    return word;
}

/// Takes back the breaks that the general rules allow but that the languages with blanks before some signs
/// forbid: before a percent sign or closing guillemet, after an opening one, and after a hyphen that joins
/// a pronoun or particle to its word.
void KeepSignsAndJoinedWords(std::string_view utf8, std::vector<bool>& breaks) {
    constexpr std::string_view kOpeningGuillemet = "\u00AB";
    constexpr std::string_view kClosingGuillemet = "\u00BB";
    for (std::size_t at = 1; at < utf8.size(); ++at) {
        if (!breaks[at])
            continue;
        const std::string_view rest = utf8.substr(at);
        std::size_t blankStart = at;
        while (blankStart > 0 &&
               (utf8[blankStart - 1] == ' ' || utf8.substr(0, blankStart).ends_with("\u00A0")))
            blankStart -= utf8[blankStart - 1] == ' ' ? 1 : 2;
        const bool opens = utf8.substr(0, blankStart).ends_with(kOpeningGuillemet);
        const bool closes = rest.starts_with('%') || rest.starts_with(kClosingGuillemet);
        const bool joins =
            utf8[at - 1] == '-' && at >= 2 && utf8[at - 2] != ' ' && IsJoinedWord(LowerWordAt(utf8, at));
        if (opens || closes || joins)
            breaks[at] = false;
    }
}

bool IsHangul(UChar32 character) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(character, &status) == USCRIPT_HANGUL && U_SUCCESS(status);
}

/// Letters and digits of any script, Hangul syllables and jamo, and ideographs.
bool IsWordCharacter(UChar32 character) {
    switch (u_getIntPropertyValue(character, UCHAR_LINE_BREAK)) {
    case U_LB_ALPHABETIC:
    case U_LB_AMBIGUOUS:
    case U_LB_HEBREW_LETTER:
    case U_LB_NUMERIC:
    case U_LB_IDEOGRAPHIC:
    case U_LB_H2:
    case U_LB_H3:
    case U_LB_JL:
    case U_LB_JV:
    case U_LB_JT:
        return true;
    default:
        return false;
    }
}

bool IsClosingMark(UChar32 character) {
    const auto kind = u_getIntPropertyValue(character, UCHAR_LINE_BREAK);
    return kind == U_LB_CLOSE_PUNCTUATION || kind == U_LB_CLOSE_PARENTHESIS;
}

/// Whether `before` and `after`, written next to each other, belong to one Korean word: Korean sets
/// blanks between its words, so two syllables, a syllable and the digits or Latin letters it is written
/// against ("10개", "VIP석"), and a particle after a closing bracket ("「상점」에서") stay together.
bool JoinsKoreanWord(UChar32 before, UChar32 after) {
    if (!IsHangul(before) && !IsHangul(after))
        return false;
    return IsWordCharacter(after) && (IsWordCharacter(before) || (IsClosingMark(before) && IsHangul(after)));
}

/// One flag per byte: whether the characters on either side belong to one Korean word.
std::vector<bool> FindInsideKoreanWords(std::string_view utf8) {
    std::vector<bool> inside(utf8.size() + 1);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const int length = static_cast<int>(utf8.size());
    UChar32 before = 0;
    for (int at = 0; at < length;) {
        const auto offset = static_cast<std::size_t>(at);
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(bytes, at, length, character);
        if (offset > 0 && JoinsKoreanWord(before, character))
            inside[offset] = true;
        before = character;
    }
    return inside;
}

} // namespace

struct LineBreaker::Rules {
    icu::LocalUBreakIteratorPointer iterator;
};

LineBreaker::LineBreaker() : m_Rules(std::make_unique<Rules>()) {
    UErrorCode status = U_ZERO_ERROR;
    m_Rules->iterator.adoptInstead(ubrk_open(UBRK_LINE, "zh", nullptr, 0, &status));
    if (U_FAILURE(status))
        throw std::runtime_error("Cannot load the line breaking rules");
}

LineBreaker::~LineBreaker() = default;

std::vector<bool> LineBreaker::FindBreaks(std::string_view utf8) {
    std::vector<bool> breaks(utf8.size() + 1);
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUTextPointer text(utext_openUTF8(nullptr, utf8.data(), std::ssize(utf8), &status));
    UBreakIterator* iterator = m_Rules->iterator.getAlias();
    ubrk_setUText(iterator, text.getAlias(), &status);
    if (U_FAILURE(status))
        return breaks;
    for (int at = ubrk_next(iterator); at != UBRK_DONE; at = ubrk_next(iterator))
        breaks[static_cast<std::size_t>(at)] = true;
    KeepSignsAndJoinedWords(utf8, breaks);
    const std::vector<bool> insideKoreanWords = FindInsideKoreanWords(utf8);
    for (std::size_t at = 0; at < breaks.size(); ++at)
        breaks[at] = breaks[at] && !insideKoreanWords[at];
    return breaks;
}

std::vector<bool> LineBreaker::FindHyphenations(std::string_view utf8) {
    std::vector<bool> hyphenations(utf8.size() + 1);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const int length = static_cast<int>(utf8.size());
    std::vector<Letter> word;
    std::vector<std::size_t> softHyphens;
    for (int at = 0; at < length;) {
        const auto offset = static_cast<std::size_t>(at);
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(bytes, at, length, character);
        if (character == kSoftHyphen) {
            softHyphens.push_back(static_cast<std::size_t>(at));
        } else if (u_isalpha(character)) {
            word.push_back({character, offset});
        } else {
            MarkWord(word, softHyphens, hyphenations);
            word.clear();
            softHyphens.clear();
        }
    }
    MarkWord(word, softHyphens, hyphenations);
    return hyphenations;
}

std::vector<bool> LineBreaker::FindSyllableSplits(std::string_view utf8) {
    return FindInsideKoreanWords(utf8);
}

bool HasChinese(std::string_view utf8) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const int length = static_cast<int>(utf8.size());
    for (int at = 0; at < length;) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(bytes, at, length, character);
        // Only the ideographs themselves: the CJK brackets and marks (《》「」、。) are shared with
        // Korean and Japanese, which write them too.
        UErrorCode status = U_ZERO_ERROR;
        if (uscript_getScript(character, &status) == USCRIPT_HAN && U_SUCCESS(status))
            return true;
    }
    return false;
}

} // namespace quorin
