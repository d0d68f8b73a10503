/*
 * Answers two questions about languages: whether the content lists a code as complete, and whether
 * a text holds a letter foreign to it.
 */
#include "support/Languages.h"

#include "core/language/LanguageCodes.h"
#include "engine/assets/Assets.h"
#include "engine/text/CodePoints.h"

#include <sstream>
#include <string>

namespace quorin {

bool IsRequiredLanguage(std::string_view code) {
    // Without the resource, zh and en are the required ones.
    std::istringstream lines(
        App::Get<Assets>().ReadResource(kCompleteLanguagesResource).value_or("zh\nen\n"));
    for (std::string line; std::getline(lines, line);)
        if (line == code)
            return true;
    return false;
}

std::optional<char32_t> ForeignLetter(std::string_view text, std::string_view code) {
    const auto within = [](char32_t letter, char32_t first, char32_t last) {
        return letter >= first && letter <= last;
    };
    // The first foreign letter ends the search: "OK好" gives 好 for en and nothing for zh. Kana
    // leaves out U+30FB, a middle dot within the range.
    for (const char32_t letter : ToCodePoints(text)) {
        const bool isHan = within(letter, U'\u3400', U'\u4DBF') || within(letter, U'\u4E00', U'\u9FFF');
        const bool isKana = within(letter, U'\u3040', U'\u30FF') && letter != U'\u30FB';
        const bool isHangul = within(letter, U'\u1100', U'\u11FF') || within(letter, U'\u3130', U'\u318F') ||
                              within(letter, U'\uAC00', U'\uD7AF');
        if ((isHan && code != "zh" && code != "ja") || (isKana && code != "ja") || (isHangul && code != "ko"))
            return letter;
    }
    return std::nullopt;
}

} // namespace quorin
