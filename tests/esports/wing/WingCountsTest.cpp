#include "core/language/LanguageCodes.h"
#include "engine/base/NamedEnum.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorin {
namespace {

/// The first run of four or more digits in a label, outside its tags: a count written without the marks
/// between its thousands, as "70000" where the game writes "70,000" ("70.000", "70 000").
std::string UngroupedCount(const std::string& shown) {
    std::size_t run = 0;
    bool inTag = false;
    for (std::size_t at = 0; at <= shown.size(); ++at) {
        const char c = at < shown.size() ? shown[at] : ' ';
        inTag = (inTag || c == '<') && c != '>';
        if (!inTag && c >= '0' && c <= '9') {
            ++run;
            continue;
        }
        if (run >= 4)
            return shown.substr(at - run, run);
        run = 0;
    }
    return {};
}

/// The wings' prices and amounts read as the game writes counts, in every language.
class WingCountsTest : public GameTest, public testing::WithParamInterface<LanguageCode> {
protected:
    WingCountsTest() { Options().game.settings.Set("language", GetParam().code); }

    /// Each label on the screen within the first shown node of that name that holds an ungrouped count.
    void ExpectCountsGroupedIn(std::string_view root) {
        const std::vector<Ref<Node>> shown = Sight::FindShown(root);
        ASSERT_FALSE(shown.empty()) << root << " is not on the screen";
        int counts = 0;
        for (const std::string& text : Sight::ShownTextsIn(*shown.front())) {
            counts += text.find_first_of("0123456789") != std::string::npos ? 1 : 0;
            const std::string ungrouped = UngroupedCount(text);
            EXPECT_EQ(ungrouped, "") << root << ": \"" << text << "\"";
        }
        EXPECT_GT(counts, 0) << root << " shows no number";
    }
};

TEST_P(WingCountsTest, TheWingsPricesAndAmountsPartTheirThousands) {
    Play("enter\ngive goods_gold 900000\ngive goods_exp 100\nwait 1\ntap Btn_ZoneLeft\nwait 2\ndismiss");
    ExpectCountsGroupedIn("ESportsScene/Lock");
    Play("give goods_vip 9000\ntap Btn_UnlockESports\nwait 2\ndismiss\n"
         "tap Btn_Team\nuntil Pop_ESports_AreaAndTeamMember\ntap Grid/M1\nuntil StackPop_ESports_MemberInfo\n"
         "wait 1");
    ExpectCountsGroupedIn("StackPop_ESports_MemberInfo");
    Play("back\nwait 1\ntap Tabs/Areas\ntap Areas/A1\nuntil StackPop_ESports_AreaBuild\nwait 1");
    ExpectCountsGroupedIn("StackPop_ESports_AreaBuild");
    Play("back\nwait 1\nback\nwait 1\ndismiss\nopen Pop_ESportsSelectMatch\nwait 1");
    ExpectCountsGroupedIn("Pop_ESportsSelectMatch");
    Play("back\nwait 1\ndismiss\narea VIPRoom\nwait 2\ndismiss");
    ExpectCountsGroupedIn("VIPRoom/Lock");
}

// The wings write their prices as the hall's menu does, and the menu parts its thousands too: "13,000" on
// a decoration, a game's level and a promotion.
TEST_P(WingCountsTest, TheHallsMenuPartsThousandsAsTheWingsDo) {
    Play("enter\ngive goods_vip 9000\ngive goods_gold 900000000\nwait 1\ntap Btn_Menu\nwait 1\n"
         "drag 320 900 320 200\nwait 1");
    ExpectCountsGroupedIn("Pop_Menu");
    for (const char* tab : {"Tab_Games", "Tab_Staff"}) {
        Play(std::string("tap ") + tab + "\nwait 1");
        ExpectCountsGroupedIn("Pop_Menu");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WingCountsTest, testing::ValuesIn(kLanguageCodes),
                         [](const auto& language) { return EnumName(language.param.language); });

} // namespace
} // namespace quorin
