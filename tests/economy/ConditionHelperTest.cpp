/*
 * Checks how ConditionHelper judges a condition against the player's records and how it puts one
 * into words. The judging tests first write a known state into the saved records, then run a table
 * of condition type, values and expected answer through the fixture's Check. The wording tests
 * compare whole sentences, go through the languages, and sweep the decoration table for texts that
 * were left unfinished. Because a table shares one state, changing a value in the setup can turn
 * several of its rows.
 */
#include "economy/rules/ConditionHelper.h"
#include "config/hall/HallDecoratCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/language/LanguageCodes.h"
#include "core/language/LanguageManager.h"
#include "core/language/NumberForms.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/rules/AffectHelper.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/esports/MOBAUserData.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/progress/PcComponentUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "support/SavedGameTest.h"

#include <string>
#include <vector>

namespace quorin {

namespace {

class ConditionHelperTest : public SavedGameTest {
protected:
    struct Case {
        std::string type;
        std::vector<std::string> values;
        bool isMet;
    };

    // Builds a condition from each row and compares the verdict. The type and values are streamed
    // on failure, since the line number alone would not tell which row of the table failed.
    static void Check(const std::vector<Case>& cases) {
        for (const auto& [type, values, isMet] : cases)
            EXPECT_EQ(ConditionHelper::IsMeetCondition(DefaultConditioin(type, values)), isMet)
                << type << testing::PrintToString(values);
    }
};

TEST_F(ConditionHelperTest, ReadsTheHall) {
    GoodsBagUtility::VIP().Set(10, MathOperator::SetValue);
    GoodsBagUtility::GetGoods("item1001").Add(2);
    GameDataManager::PcComponentUserData().RunScore = 250;
    GameDataManager::HallDecorationUserData().AddDec("Dec_Desk1_1001", false);
    // With 10 members, "10.9" is met and "11" is not, so the fraction is dropped, not rounded up.
    // The type's case matters: "needvip" fails even for 1. A score of 250 meets "100,0" and
    // {"100", ""}, as a zero or empty upper end leaves the range open, and it meets {"100", "250"}
    // because the upper end is included. An item named without a count needs at least one in the
    // bag. needFindHallDec is content with one known ID among its values, while unlockGame fails
    // as soon as one listed game is locked.
    Check({
        {"", {}, true},
        {"NULL", {}, true},
        {"Nil", {}, true},
        {"needvip", {"1"}, false},
        {"10", {"10"}, true},
        {"needVIP", {"10.9"}, true},
        {"needVIP", {"11"}, false},
        {"needVIPRange", {"5", "10"}, true},
        {"needVIPRange", {"5", "9"}, false},
        {"needVIPRange_UnlockESports", {"5", "10"}, false},
        {"needCoins", {"1"}, true},
        {"needCoins", {"2000000000"}, false},
        {"needOpenday", {"1"}, true},
        {"needOpenday", {"2"}, false},
        {"unlockHallDec", {"Dec_Desk1_1001"}, true},
        {"usingHallDec", {"Dec_Desk1_1001"}, false},
        {"usingHallDec", {"Dec_Counter_1001"}, true},
        {"needDecUnlock", {"Dec_Desk1_1001"}, false},
        {"needFindHallDec", {}, false},
        {"needFindHallDec", {"unknown", "Dec_PC1_1001"}, true},
        {"unlockGame", {}, true},
        {"unlockGame", {"pcgame_1001"}, true},
        {"unlockGame", {"pcgame_1001", "pcgame_1008"}, false},
        {"needConsumeItem", {"item1001"}, true},
        {"needConsumeItem", {"item1001", "3"}, false},
        {"needConsumeItem", {"item1002"}, false},
        {"needScoreRange", {"100,0"}, true},
        {"needScoreRange", {"100,200"}, false},
        {"needScoreRange", {"100", ""}, true},
        {"needScoreRange", {"100", "250"}, true},
        {"needScoreRange", {"251"}, false},
        {"outsideDecLevel", {"1"}, true},
        {"outsideDecLevel", {"2"}, false},
    });
    // Kept apart because these two rows are also logged: a range given three values and a type
    // with nothing behind it both count as not met, and together they leave two lines.
    Check({{"needVIPRange", {"5", "10", "15"}, false}, {"12345", {}, false}});
    EXPECT_EQ(m_Log->Take("当前参数数量 3") + m_Log->Take("ToImplement"), 2);
}

TEST_F(ConditionHelperTest, ReadsTheWings) {
    // Only match_1002 is enrolled when the matches are completed, so getChampion holds for it and
    // fails for match_1001.
    GameDataManager::ESportsMatchUserData().SetEnroll("match_1002");
    GameDataManager::ESportsMatchUserData().SetCompleteAllMatch();
    GameDataManager::MOBAUserData().bestRanking = 50;
    const SubbranchCfg& row = GameDataManager::SubbranchCfgs().DesList().front();
    // This is a reference to the new element, so the floors and enemies assigned below land in the
    // user data itself.
    SubbranchUserData_City& city = GameDataManager::SubbranchUserData().cities.emplace_back(row.ID);
    // The second floor has the higher level but is not built. Asking for level 5 therefore
    // succeeds on floor 0 and fails on floor 1, although 7 is more than 5. For
    // needSubbranchFloorNotFull, a limit of 6 finds the floor at level 5 below it, while a limit
    // of 5 finds none.
    city.storefronts = {{.level = 5, .hasBuild = true}, {.level = 7}};
    city.beatEnemys = {{EnemyStoreState::Buy, row.EnemyCfgs[0].PKID, true}, {EnemyStoreState::NeedBuy}};
    // City, floor and enemy numbers are positions counted from 0, so "1" for the city or "-1"
    // points at nothing and is not met. Too few values, as in ladderRankBetween with "1" alone,
    // give false as well.
    Check({
        {"unlockESport", {}, false},
        {"unlockVIPRoom", {}, false},
        {"needUnlockSubbranch", {}, false},
        {"getChampion", {"match_1002"}, true},
        {"getChampion", {"match_1001"}, false},
        {"needESportsRankEGreaterThan", {"esports_teamMember_1001", "TheHeroicBronze"}, true},
        {"needESportsRankEGreaterThan", {"esports_teamMember_1001", "UnyieldingSilver"}, false},
        {"ESportsArea", {"area_Sponsor_0", "0"}, true},
        {"ESportsArea", {"area_Sponsor_0", "1"}, false},
        {"ESportsArea", {"area_Sponsor_0", "x"}, false},
        {"ladderRankBetween", {"1", "50"}, true},
        {"ladderRankBetween", {"1"}, false},
        {"unlockSubbranchCity", {"0"}, true},
        {"unlockSubbranchCity", {"1"}, false},
        {"unlockCityEnemy", {"0", "0"}, true},
        {"unlockCityEnemy", {"0", "1"}, false},
        {"unlockCityEnemy", {"-1", "0"}, false},
        {"unlcokCityFloorLevel", {"0", "0", "5"}, true},
        {"unlcokCityFloorLevel", {"0", "1", "5"}, false},
        {"unlcokCityFloorLevel", {"0", "9"}, false},
        {"unlcokBranchRange", {"1", "1"}, true},
        {"needSubbranchFloorNotFull", {"", "6"}, true},
        {"needSubbranchFloorNotFull", {"", "5"}, false},
    });
}

TEST_F(ConditionHelperTest, PutsConditionsIntoWords) {
    const std::vector<DefaultConditioin> conditions{
        {"needVIP", "30"},
        {"needConsumeItem", std::vector<std::string>{"goods_chip", "3"}},
        {"needScoreRange", "100,200"},
        {"needESportsRankEGreaterThan", std::vector<std::string>{"anyone", "TheStrongestKing"}},
        {"unlcokCityFloorLevel", std::vector<std::string>{"0", "1", "5"}},
    };
    // The texts come back in the order of the conditions. The floor position "1" is worded as
    // floor 2, because players count from 1, and the chips condition leaves out its count of 3.
    const auto texts = ConditionHelper::ConvertToString(conditions);
    EXPECT_EQ(texts[0], "Needs 30 club members");
    EXPECT_EQ(texts[1], "Needs Chips");
    EXPECT_EQ(texts[2], "Needs a benchmark score of 100-200");
    EXPECT_EQ(texts[3], "Needs a player of Legend rank");
    // Only the start is compared, as the rest depends on the city.
    EXPECT_TRUE(texts[4].starts_with("Needs floor 2 in "));
}

// The members a condition counts are the cafe's, not a team's, and their count reads as the game's others.
TEST_F(ConditionHelperTest, AMembersConditionSaysWhoseMembersAndWritesTheCountsThousands) {
    const DefaultConditioin members("needVIP", "1800");
    EXPECT_EQ(ConditionHelper::ConvertToString(members), "Needs 1,800 club members");
    // Remembered so that the language can be put back at the end; the manager is shared and would
    // otherwise stay on the last language of the loop.
    const MultiLanguageType shown = LanguageManager::Instance().Language;
    for (const auto& [language, code] : kLanguageCodes) {
        LanguageManager::Instance().ChangeLanguage(language);
        const std::string text = ConditionHelper::ConvertToString(members);
        EXPECT_NE(text.find(ShownCount(1800)), std::string::npos) << code << ": " << text;
        // The bare digits must be missing too, so a language that shows the count without a
        // thousands separator fails here.
        EXPECT_EQ(text.find("1800"), std::string::npos) << code << ": " << text;
    }
    LanguageManager::Instance().ChangeLanguage(shown);
}

TEST_F(ConditionHelperTest, EveryDecorationsEffectsAndConditionsHaveWords) {
    for (const HallDecorateCfg& row : GameDataManager::HallDecoratCfgs().DesList()) {
        // The braces hand the inner loop first the effects' texts, then the conditions', which
        // requires both calls to return the same type.
        for (const auto& texts :
             {AffectHelper::ConvertToString(row.Affects), ConditionHelper::ConvertToString(row.Unlocks)}) {
            // An underscore hints at a raw ID that found no words, and a brace at a placeholder
            // that was never filled.
            for (const std::string& text : texts)
                EXPECT_TRUE(!text.empty() && text.find_first_of("_{") == std::string::npos)
                    << row.ID << ": " << text;
        }
    }
}

} // namespace

} // namespace quorin
