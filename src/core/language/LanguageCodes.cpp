/*
 * Finds languages and codes by walking the one table in the header, so an entry added there is
 * known to every lookup. Text is compared without regard to ASCII letter case.
 */
#include "core/language/LanguageCodes.h"

#include <algorithm>

namespace quorin {
namespace {

bool IsSameWord(std::string_view a, std::string_view b) {
    // Folds A to Z only, so the result does not depend on the process locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace

std::optional<MultiLanguageType> FindLanguage(std::string_view codeOrName) {
    for (const auto& [language, code] : kLanguageCodes)
        if (IsSameWord(codeOrName, code) || IsSameWord(codeOrName, EnumName(language)))
            return language;
    return std::nullopt;
}

std::string_view CodeOf(MultiLanguageType language) {
    for (const auto& [known, code] : kLanguageCodes)
        if (known == language)
            return code;
    // The fallback is whatever stands first in the table, so its order matters.
    return kLanguageCodes.front().code;
}

// "de_DE.UTF-8" is cut at the "_" to "de", and a bare "de" is taken whole. Only codes match here,
// not names.
std::optional<MultiLanguageType> LocaleLanguage(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@-"));
    for (const auto& [known, code] : kLanguageCodes)
        if (IsSameWord(language, code))
            return known;
    return std::nullopt;
}

std::string ListLanguages() {
    std::string list;
    for (const auto& [language, code] : kLanguageCodes) {
        if (!list.empty())
            list += ", ";
        list += std::string(code) + " (" + EnumName(language) + ")";
    }
    return list;
}

} // namespace quorin
