#include "core/language/LanguageCodes.h"
#include "core/language/LanguageManager.h"
#include "core/text/Strings.h"
#include "engine/base/Format.h"
#include "support/SavedGameTest.h"

namespace quorin {
namespace {

using CafeWordTest = SavedGameTest;

// A newcomer met two Chinese words for his cafe in the first hour: the glossary's, and another one on the
// leave popup, the share button and the guide's first words. A store's proper name keeps its own wording.
TEST_F(CafeWordTest, TheFirstHourCallsTheCafeByTheGlossarysWordInChinese) {
    constexpr std::string_view kCafe = "网咖";
    constexpr std::string_view kOtherWord = "网吧";
    for (const char* id : {"离开网吧", "UI_FuncButton_Share", "Share_Cafe_Format1", "Guide_1001_Say2",
                           "Guide_1002_Say1", "Guide_1014_Say2", "UI_PopAddAccel_Content", "Street_Tip_4",
                           "Goods_From_Hall", "Notify_1009_Content"}) {
        const std::string text = LanguageManager::Instance().GetText(id, MultiLanguageType::Chinese);
        EXPECT_NE(text.find(kCafe), std::string::npos) << id << ": " << text;
        EXPECT_EQ(text.find(kOtherWord), std::string::npos) << id << ": " << text;
    }
}

// The VIP room was "VIP Lounge" on its lock and in the words that open it, and "VIP room" once open.
TEST_F(CafeWordTest, TheVipRoomHasOneNameFromItsLockOnInEveryLanguage) {
    for (const LanguageCode& language : kLanguageCodes) {
        if (language.language == MultiLanguageType::Chinese)
            continue;
        const auto text = [&](const char* id) {
            return ToLower(LanguageManager::Instance().GetText(id, language.language));
        };
        const std::string name = text("UI_Menu_Tab_VipRoom");
        for (const char* id : {"VipRoom_Locked_Title", "VipRoom_Unlocked_Hint", "Guide_1931_Say1",
                               "Guide_1931_Hint1", "Guide_1932_Say1"})
            EXPECT_NE(text(id).find(name), std::string::npos)
                << language.code << " " << id << ": " << text(id);
    }
}

// The team base's lock read "Needs members 500" and the menu's game page "Needs 500 members", where the
// shared members condition says whose members they are: each says it in the condition's words.
TEST_F(CafeWordTest, EveryMembersLineSaysItAsTheMembersConditionDoesInEveryLanguage) {
    constexpr std::string_view kCount = "1,800";
    for (const LanguageCode& language : kLanguageCodes) {
        const auto filled = [&](const char* id) {
            return Format(LanguageManager::Instance().GetText(id, language.language), kCount);
        };
        const std::string condition = filled("Common_Condition_NeedVIP_Format1");
        EXPECT_EQ(filled("UI_ESportsUnlock_NeedVIP_Format1"), condition) << language.code;
        EXPECT_EQ(filled("UI_PurchaseGameCondition_NeedVIPWithPlus_Format1"),
                  condition + " <Sprite=Add_Button/>")
            << language.code;
    }
}

} // namespace
} // namespace quorin
