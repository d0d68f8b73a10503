#include "core/language/LanguageManager.h"
#include "core/text/BigNumTool.h"
#include "core/text/Durations.h"
#include "save/GameDataManager.h"
#include "save/records/vip/VipGameRankUserData.h"
#include "support/SavedGameTest.h"

namespace quorin {
namespace {

using LanguageFormsTest = SavedGameTest;

/// Durations take the words of each language; the abbreviations and the clock form are the same in all.
TEST_F(LanguageFormsTest, DurationsReadAsEachLanguageWritesThemAndCountsStayTheSame) {
    using enum MultiLanguageType;
    const struct {
        MultiLanguageType language;
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {Chinese, 90061, "1天1时"}, {English, 90061, "1d 1h"},      {German, 90061, "1 T. 1 Std."},
        {Chinese, 3700, "1时1分"},  {English, 3700, "1h 1m"},       {German, 3700, "1 Std. 1 Min."},
        {Chinese, 75, "1分15秒"},   {German, 75, "1 Min. 15 Sek."}, {Chinese, 59, "59秒"},
        {German, 59, "59 Sek."},    {German, -5, "-5 Sek."},
    };
    for (const auto& [language, seconds, text] : cases) {
        LanguageManager::Instance().ChangeLanguage(language);
        EXPECT_EQ(ToDayHourMin(seconds), text) << EnumName(language);
        EXPECT_EQ(ToMinSecond(seconds > 0 ? 75 : 0), seconds > 0 ? "01:15" : "00:00");
        EXPECT_EQ(ToBigNumStr(1999), "1.9K");
    }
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
