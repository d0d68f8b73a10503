/*
 * Checks the choice of language in two stages. The first test hands SystemGameLanguage made-up
 * environments through a lookup function, so the machine's own locale plays no part. The second
 * starts the game once per row with a system language and perhaps a setting, and reads what
 * LanguageManager settled on.
 */
#include "app/options/SystemGameLanguage.h"

#include "core/language/LanguageManager.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quorin {
namespace {

TEST(SystemGameLanguageTest, TheFirstLocaleThatIsSetDecides) {
    using enum MultiLanguageType;
    using Environment = std::map<std::string, std::string>;
    // LC_ALL goes before LC_MESSAGES, and that before LANG: with ko_KR, ja_JP and de_DE set in
    // that order, Korean is expected.
    const struct {
        Environment environment;
        std::optional<MultiLanguageType> language;
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, German},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, Japanese},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LC_ALL", "ko_KR.UTF-8"}}, Korean},
        {{{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", ""}}, Russian},
        // A language that the game lacks is still the system's choice: the game falls back on its default.
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", "pt_PT.UTF-8"}}, std::nullopt},
        {{{"LANG", "C"}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& [environment, language] : cases) {
        // Answers as getenv does, with null for a name that is not set. The pointer stays good
        // because the map outlives the call.
        const auto lookUp = [&environment](const char* name) {
            const auto found = environment.find(name);
            return found == environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(SystemGameLanguage(lookUp), language) << testing::PrintToString(environment);
    }
}

// A null setting means that the player's settings are left without a language; an empty system
// means that none was recognised.
struct SpokenCase {
    const char* name;
    std::optional<MultiLanguageType> system;
    const char* setting;
    MultiLanguageType spoken;
};

constexpr SpokenCase kSpokenCases[] = {
    {"GermanSystem", MultiLanguageType::German, nullptr, MultiLanguageType::German},
    {"EnglishSystem", MultiLanguageType::English, nullptr, MultiLanguageType::English},
    {"FrenchSystem", MultiLanguageType::French, nullptr, MultiLanguageType::French},
    {"JapaneseSystem", MultiLanguageType::Japanese, nullptr, MultiLanguageType::Japanese},
    {"KoreanSystem", MultiLanguageType::Korean, nullptr, MultiLanguageType::Korean},
    {"NoSystemLanguage", std::nullopt, nullptr, MultiLanguageType::Chinese},
    {"SettingFirst", MultiLanguageType::German, "en", MultiLanguageType::English},
};

/// The system's language is spoken when no setting names one and every text is there in it; Chinese
/// otherwise.
class SpokenLanguageTest : public GameTest, public testing::WithParamInterface<SpokenCase> {
protected:
    // The options are filled in the constructor because googletest runs it before SetUp, and the
    // parameter can already be read here.
    SpokenLanguageTest() {
        Options().game.systemLanguage = GetParam().system;
        if (GetParam().setting)
            Options().game.settings.Set("language", GetParam().setting);
    }
};

TEST_P(SpokenLanguageTest, FollowsTheSettingElseTheSystemWhenTheGameHasAllItsTexts) {
    EXPECT_EQ(LanguageManager::Instance().Language, GetParam().spoken);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SpokenLanguageTest, testing::ValuesIn(kSpokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorin
