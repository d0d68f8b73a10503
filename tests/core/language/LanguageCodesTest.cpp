/*
 * Checks the two ways from a text to a language, by name or by locale, and the way back.
 * FindLanguage takes a code or an English name, while LocaleLanguage takes a POSIX locale such as
 * ru_RU.UTF-8. The second test goes through kLanguageCodes and requires each code and enum name to
 * lead back to its own language.
 */
#include "core/language/LanguageCodes.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(LanguageCodesTest, AWordOrALocaleNamesOneOfTheSevenOrNone) {
    using enum MultiLanguageType;
    // Case does not matter, and a bare code works both ways. A locale is judged by its language
    // part alone, so "ja_JP.eucJP@euro" is Japanese. A language outside the table, such as
    // "pt_BR.UTF-8", gives nothing rather than a default.
    const struct {
        const char* word;
        std::optional<MultiLanguageType> byName;
        std::optional<MultiLanguageType> byLocale;
    } cases[] = {
        {"zh", Chinese, Chinese},
        {"Chinese", Chinese, std::nullopt},
        {"de", German, German},
        {"gErMaN", German, std::nullopt},
        {"ZH", Chinese, Chinese},
        {"Ja", Japanese, Japanese},
        {"ru_RU.UTF-8", std::nullopt, Russian},
        {"fr_CA", std::nullopt, French},
        {"ja_JP.eucJP@euro", std::nullopt, Japanese},
        {"ko", Korean, Korean},
        {"en_GB.UTF-8", std::nullopt, English},
        {"zh_TW.UTF-8", std::nullopt, Chinese},
        {"pt_BR.UTF-8", std::nullopt, std::nullopt},
        {"C.UTF-8", std::nullopt, std::nullopt},
        {"POSIX", std::nullopt, std::nullopt},
        {"None", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"Klingon", std::nullopt, std::nullopt},
    };
    for (const auto& [word, byName, byLocale] : cases) {
        EXPECT_EQ(FindLanguage(word), byName) << word;
        EXPECT_EQ(LocaleLanguage(word), byLocale) << word;
    }
}

TEST(LanguageCodesTest, EveryLanguageHasACodeThatLeadsBackToIt) {
    for (const auto& [language, code] : kLanguageCodes) {
        EXPECT_EQ(CodeOf(language), code);
        EXPECT_EQ(FindLanguage(code), language);
        EXPECT_EQ(FindLanguage(EnumName(language)), language);
    }
    EXPECT_EQ(ListLanguages(),
              "zh (Chinese), en (English), de (German), ru (Russian), fr (French), ja (Japanese), "
              "ko (Korean)");
}

} // namespace
} // namespace quorin
