/*
 * Picks the game language from the first locale variable that holds text.
 */
#include "app/options/SystemGameLanguage.h"

#include "core/language/LanguageCodes.h"

namespace quorin {

std::optional<MultiLanguageType> SystemGameLanguage(const EnvironmentLookup& lookUp) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = lookUp(variable);
        // A value found here ends the search, whatever LocaleLanguage makes of it.
        if (locale && *locale)
            return LocaleLanguage(locale);
    }
    return std::nullopt;
}

} // namespace quorin
