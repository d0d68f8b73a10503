#include "core/effects/TextEffects.h"
#include "core/language/LanguageCodes.h"
#include "core/language/LanguageManager.h"
#include "core/language/NumberForms.h"
#include "core/text/BigNumTool.h"
#include "core/text/Durations.h"
#include "engine/scene/Node.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/records/vip/VipGameRankUserData.h"
#include "support/SavedGameTest.h"

#include <cctype>

namespace quorin {
namespace {

using LanguageFormsTest = SavedGameTest;

/// Durations take the words of each language; the clock form is the same in all.
TEST_F(LanguageFormsTest, DurationsReadAsEachLanguageWritesThemAndCountsStayTheSame) {
    using enum MultiLanguageType;
    const struct {
        MultiLanguageType language;
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {Chinese, 90061, "1天1时"},
        {English, 90061, "1d 1h"},
        {German, 90061, "1\u00a0T. 1\u00a0Std."},
        {Chinese, 3700, "1时1分"},
        {English, 3700, "1h 1m"},
        {German, 3700, "1\u00a0Std. 1\u00a0Min."},
        {Chinese, 75, "1分15秒"},
        {German, 75, "1\u00a0Min. 15\u00a0Sek."},
        {Chinese, 59, "59秒"},
        {German, 59, "59\u00a0Sek."},
        {German, -5, "-5\u00a0Sek."},
    };
    for (const auto& [language, seconds, text] : cases) {
        LanguageManager::Instance().ChangeLanguage(language);
        EXPECT_EQ(ToDayHourMin(seconds), text) << EnumName(language);
        EXPECT_EQ(ToMinSecond(seconds > 0 ? 75 : 0), seconds > 0 ? "01:15" : "00:00");
    }
}

/// A length of time that a rule or an offer states, such as a training's or a double income's, has no part of
/// zero ("1m 0s of training"), in any language.
TEST_F(LanguageFormsTest, AStatedLengthOfTimeReadsInItsLargestWholeUnitWithNoPartOfZero) {
    using enum MultiLanguageType;
    const struct {
        MultiLanguageType language;
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {English, 7200, "2\u00a0h"},   {English, 5400, "90\u00a0min"},
        {English, 60, "1\u00a0min"},   {English, 90, "1m 30s"},
        {English, 3930, "1h 5m"},      {English, 3630, "1\u00a0h"},
        {English, 45, "45s"},          {English, -5, "0s"},
        {Russian, 60, "1\u00a0мин"},   {Russian, 150, "2\u00a0мин 30\u00a0с"},
        {French, 1200, "20\u00a0min"}, {Chinese, 60, "1分钟"},
    };
    for (const auto& [language, seconds, text] : cases) {
        LanguageManager::Instance().ChangeLanguage(language);
        EXPECT_EQ(ToDuration(seconds), text) << EnumName(language) << " " << seconds;
    }
}

/// A line never ends on a length of time's number, away from its unit ("3 / мин 30 с"), in any language.
TEST_F(LanguageFormsTest, ALengthOfTimeKeepsEachNumberOnTheLineOfItsUnit) {
    LineBreaker breaker;
    for (const LanguageCode& language : kLanguageCodes) {
        LanguageManager::Instance().ChangeLanguage(language.language);
        for (const std::int64_t seconds : {45, 60, 150, 210, 3700, 5400, 7200, 90061}) {
            for (const std::string& text : {ToDuration(seconds), ToDayHourMin(seconds)}) {
                const std::vector<bool> breaks = breaker.FindBreaks(text);
                for (std::size_t at = 1; at < text.size(); ++at) {
                    const std::string_view before = std::string_view(text).substr(0, at);
                    const std::size_t end = before.find_last_not_of(' ');
                    const bool afterNumber = end != std::string_view::npos && end + 1 < at &&
                                             std::isdigit(static_cast<unsigned char>(before[end]));
                    EXPECT_FALSE(breaks[at] && afterNumber) << language.code << ": " << text;
                }
            }
        }
    }
}

/// Numbers that code puts together take each language's decimal mark, group mark, percent sign and units, and
/// what the screen shows reads back as the same number.
TEST_F(LanguageFormsTest, NumbersReadAsEachLanguageWritesThem) {
    using enum MultiLanguageType;
    const std::string blank = "\u00A0";
    const struct {
        MultiLanguageType language;
        std::string fixed, percent, thousands, billions, past, count;
    } cases[] = {
        {Chinese, "20.00", "+20.5%", "1.9K", "2.1B", "9.2Aa", "-1,234,567"},
        {English, "20.00", "+20.5%", "1.9K", "2.1B", "9.2Aa", "-1,234,567"},
        {German, "20,00", "+20,5" + blank + "%", "1,9" + blank + "Tsd.", "2,1" + blank + "Mrd.", "9,2Aa",
         "-1.234.567"},
        {Russian, "20,00", "+20,5" + blank + "%", "1,9" + blank + "тыс.", "2,1" + blank + "млрд", "9,2Aa",
         "-1" + blank + "234" + blank + "567"},
        {French, "20,00", "+20,5" + blank + "%", "1,9" + blank + "k", "2,1" + blank + "Md", "9,2Aa",
         "-1" + blank + "234" + blank + "567"},
        {Japanese, "20.00", "+20.5%", "1.9K", "2.1B", "9.2Aa", "-1,234,567"},
        {Korean, "20.00", "+20.5%", "1.9K", "2.1B", "9.2Aa", "-1,234,567"},
    };
    for (const auto& test : cases) {
        LanguageManager::Instance().ChangeLanguage(test.language);
        SCOPED_TRACE(EnumName(test.language));
        EXPECT_EQ(ShownFixed(20, 2), test.fixed);
        EXPECT_EQ("+" + ShownPercent("20.5"), test.percent);
        EXPECT_EQ(ToBigNumStr(1999), test.thousands);
        EXPECT_EQ(ToBigNumStr(INT32_MAX), test.billions);
        EXPECT_EQ(ToBigNumStr(INT64_MAX), test.past);
        EXPECT_EQ(PlainDecimal(test.billions), "2.1");
        // A count written out parts its thousands: ranks and battle points.
        EXPECT_EQ(ShownCount(-1234567), test.count);
        // Small counts, and points that are no decimal mark, stay as they are.
        EXPECT_EQ(ToBigNumStr(999), "999");
        EXPECT_EQ(ShownCount(999), "999");
        EXPECT_EQ(ShownCount(0), "0");
        EXPECT_EQ(ShownDecimal("v1.2.x 3. .5"), ShownDecimal("v1.2") + ".x 3. .5");
    }
}

/// A counter that rolls to a new amount shows the language's form on every step, and ends on its text.
TEST_F(LanguageFormsTest, ARollingCounterKeepsTheLanguagesForm) {
    LanguageManager::Instance().ChangeLanguage(MultiLanguageType::German);
    Text& label = Node::Create("Coins").Add<Text>();
    label.SetText(ToBigNumStr(1000));
    TweenTextBigNumber(label, 9000, label.GetText(), ToBigNumStr(9000), 1);
    RunSeconds(0.5);
    EXPECT_EQ(label.GetText(), "7,0\u00A0Tsd.");
    RunSeconds(1);
    EXPECT_EQ(label.GetText(), ToBigNumStr(9000));
}

/// The name that every cafe is given reads the same on its sign as in the field where the player first sees
/// it, which allows no blank.
TEST_F(LanguageFormsTest, TheGivenCafeNameIsTheOneTheNameFieldOffers) {
    const LanguageManager& texts = LanguageManager::Instance();
    for (const LanguageCode& language : kLanguageCodes)
        EXPECT_EQ(texts.GetText("豪华", language.language) +
                      texts.GetText("Common_ForceNameSuffix", language.language),
                  texts.GetText("Common_Default_UserName", language.language))
            << language.code;
}

/// What the save keeps is the same in every language, so that a change of language changes no saved value.
TEST_F(LanguageFormsTest, SavedValuesDoNotDependOnTheLanguage) {
    std::vector<std::string> saved;
    for (const MultiLanguageType language : {MultiLanguageType::Chinese, MultiLanguageType::German}) {
        LanguageManager::Instance().ChangeLanguage(language);
        GameDataManager::VipGameRankUserData().RefreshData();
        const VipGameInfoModel& board = GameDataManager::VipGameRankUserData().dataList.front();
        saved.push_back(board.Name);
        EXPECT_TRUE(board.Name.starts_with("Arcade_")) << board.Name;
        for (const VipGameInfoItem& line : board.list)
            EXPECT_TRUE(line.isSelf == 1 || line.UserName.starts_with("Rival_Cafe_")) << line.UserName;
    }
    EXPECT_EQ(saved.front(), saved.back());
}

} // namespace
} // namespace quorin
