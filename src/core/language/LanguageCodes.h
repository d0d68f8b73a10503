#pragma once

#include "core/language/LanguageText.h"

#include <array>
#include <optional>
#include <string_view>

namespace quorin {

/// A language that the game speaks, with the short code that names it on the command line, in the
/// system's locale and in the names of the text files.
struct LanguageCode {
    MultiLanguageType language;
    std::string_view code;
};

/// All seven, Chinese first.
inline constexpr std::array kLanguageCodes = {
    LanguageCode{MultiLanguageType::Chinese, "zh"}, LanguageCode{MultiLanguageType::English, "en"},
    LanguageCode{MultiLanguageType::German, "de"},  LanguageCode{MultiLanguageType::Russian, "ru"},
    LanguageCode{MultiLanguageType::French, "fr"},  LanguageCode{MultiLanguageType::Japanese, "ja"},
    LanguageCode{MultiLanguageType::Korean, "ko"},
};

/// The packed resource that lists, one code to a line, the languages whose every text is there.
inline constexpr std::string_view kCompleteLanguagesResource = "Pack/RequiredLanguages";

/// By code ("de") or by name in any letter case ("German"); nothing for any other word.
std::optional<MultiLanguageType> FindLanguage(std::string_view codeOrName);

/// The code of one of the seven; "zh" for `None`.
std::string_view CodeOf(MultiLanguageType language);

/// The language of a POSIX locale such as "de_DE.UTF-8" or "pt_BR", if the game speaks it. "C" and
/// "POSIX" name none.
std::optional<MultiLanguageType> LocaleLanguage(std::string_view locale);

/// "zh (Chinese), en (English), ...", for messages that list the choices.
std::string ListLanguages();

} // namespace quorin
