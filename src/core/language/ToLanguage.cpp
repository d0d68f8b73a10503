/*
 * Each function forwards its id to the one LanguageManager; two of them name a fixed language, so
 * the player's choice does not affect them.
 */
#include "core/language/ToLanguage.h"

#include "core/language/LanguageManager.h"

namespace quorin {

std::string ToLanguage(std::string_view id) {
    return LanguageManager::Instance().GetText(id);
}

std::string ToLanguageChinese(std::string_view id) {
    return LanguageManager::Instance().GetText(id, MultiLanguageType::Chinese);
}

std::string ToLanguageEnglish(std::string_view id) {
    return LanguageManager::Instance().GetText(id, MultiLanguageType::English);
}

} // namespace quorin
