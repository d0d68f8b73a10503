/*
 * Breaks the shipped config tables on purpose and checks that CheckTables names each breach. An
 * edit reads a table through the installed TableFiles, changes one place and writes the result to
 * a scratch folder; from then on that copy is read in place of the shipped table, so edits to one
 * table add up. Tests that expect an exact list also show that the edits cause no other fault and
 * that the untouched tables pass. Those that ask for a superset let further faults follow from the
 * same edits.
 */
#include "pack/tables/TableChecks.h"
#include "config/loading/TableFiles.h"
#include "pack/PackFiles.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>
#include <regex>

namespace quorin {

namespace {

/// Tables straight from the JSON files of a folder.
class LooseTableFiles final : public TableFiles {
public:
    explicit LooseTableFiles(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    // A table with a loose copy has no encoded form here, so the shipped bytes cannot come back in
    // place of the edited text. Tables without a copy are left to the base class.
    std::optional<std::string> ReadEncoded(std::string_view table) const override {
        return std::filesystem::exists(PathOf(table)) ? std::nullopt : TableFiles::ReadEncoded(table);
    }

    // The folder is looked at on every call, so a copy written after this reader was installed
    // counts at once.
    std::optional<std::string> ReadText(std::string_view table) const override {
        return std::filesystem::exists(PathOf(table)) ? ReadWholeFile(PathOf(table))
                                                      : TableFiles::ReadText(table);
    }

private:
    std::filesystem::path PathOf(std::string_view table) const {
        return m_Folder / (std::string(table) + ".json");
    }

    std::filesystem::path m_Folder;
};

class TableChecksTest : public AppTest {
protected:
    // The folder is made first, because edits write into it. The scratch root is a member and so
    // exists before this body runs. Installing the reader as the app's TableFiles puts the edited
    // copies where the checks find them.
    TableChecksTest() {
        std::filesystem::create_directories(m_Root / "tables");
        App::Provide<TableFiles>(std::make_shared<LooseTableFiles>(m_Root / "tables"));
    }

    /// Puts a text in place of the first match of a pattern in a shipped table.
    void Edit(const std::string& table, const std::string& pattern, const std::string& replacement) {
        // Read through the service and not from the shipped file, so that a second edit starts
        // from the result of the first. If the table gives no text, value() throws and the test
        // fails here.
        const std::string json = App::Get<TableFiles>().ReadText(table).value();
        // A pattern that matches nothing writes the text back unchanged and raises no error; the
        // test then fails later, for want of the expected fault. In a replacement, $1 stands for
        // the first captured group.
        ReplaceFile(m_Root / "tables" / (table + ".json"),
                    std::regex_replace(json, std::regex(pattern), replacement,
                                       std::regex_constants::format_first_only));
    }

    // Runs the checks on the tables as they stand after the edits and returns one line of text per
    // fault.
    std::vector<std::string> Check() {
        Faults faults;
        CheckTables(m_Root / ".", true, faults);
        return faults.GetLines();
    }

    ScratchFolder m_Root;
};

TEST_F(TableChecksTest, NamesFileLineAndRowOfEachBreach) {
    Edit("CustomerCfgs", R"("PlayAgainProb": \d+)", R"("PlayAgainProb": 100)");
    Edit("CustomerCfgs", "\"pcgame_1001\"", "\"pcgame_9\"");
    Edit("StaffCfgs", R"("Level": 3)", R"("Level": 30)");
    Edit("StaffCfgs", "needVIP", "needVip");
    Edit("AchievementCfgs", R"("NameID": "\w+")", R"("NameID": "Untranslated")");
    Edit("GameSettings", R"("DefaultCoins": \d+)", R"("DefaultCoins": 1)");

    using testing::ContainsRegex;
    EXPECT_THAT(Check(), testing::UnorderedElementsAre(
                             ContainsRegex("CustomerCfgs.json:2: .*cus_1001: .*never leaves"),
                             ContainsRegex("CustomerCfgs.json:2: .*no PC game named \"pcgame_9\""),
                             ContainsRegex("StaffCfgs.json:2: .*staff_1001: levels must count up from 0"),
                             ContainsRegex("StaffCfgs.json:2: .*no condition named \"needVip\""),
                             ContainsRegex("AchievementCfgs.json:2: .*no text named \"Untranslated\""),
                             ContainsRegex("GameSettings.json:1: .*first desk and PC")));
}

TEST_F(TableChecksTest, TheChainStoresStartAndLastToTheTopLevel) {
    Edit("SubbranchSettingsCfgs", R"("DeafultDiamand": \d+)", R"("DeafultDiamand": 10)");
    Edit("SubbranchCfgs", R"("OrderInMap": 6)", R"("OrderInMap": 8)");
    Edit("SubbranchCfgs", R"("PayX": "1.3")", R"("PayX": "1.6")");
    Edit("SubbranchCfgs", R"("ProductiontimeX": "800")", R"("ProductiontimeX": "20")");

    using testing::ContainsRegex;
    // Three faults are demanded and others accepted, since one changed factor can break more than
    // one rule.
    EXPECT_THAT(Check(),
                testing::IsSupersetOf({ContainsRegex("SubbranchSettingsCfgs.*DeafultDiamand must buy"),
                                       ContainsRegex("SubbranchCfgs.*seven cities"),
                                       ContainsRegex("city_ChengDu: floor 0 leaves its range")}));
}

TEST_F(TableChecksTest, TheRivalsDuelsAndManagersHoldTogether) {
    // With its list emptied, the duel has a round but no rival to play it.
    Edit("BranchPKCfgs", R"("EnemyIds": \["rival_ChengDu_1_1"\])", R"("EnemyIds": [])");
    // Six rounds, one more than a duel may have.
    Edit("BranchPKCfgs", R"("RoundsType": \["2", "3"\])", R"("RoundsType": ["2", "3", "1", "2", "3", "1"])");
    // The new name is one that another rival store already has, so two of them stand on the same
    // place.
    Edit("SubbranchCfgs", R"("Name": "ChengDu_DongWuYuan")", R"("Name": "ChengDu_XiongMaoJiDi")");
    Edit("PKDebrisPoolCfgs", R"("DebrisID": "itemShopMgr3002")", R"("DebrisID": "item1001")");
    // The ranks end at 3, so 4 is the first value outside them.
    Edit("ShopManagerCfgs", R"("Rank": 3)", R"("Rank": 4)");

    using testing::ContainsRegex;
    EXPECT_THAT(Check(),
                testing::IsSupersetOf({ContainsRegex("duel_ChengDu_1: one rival per round"),
                                       ContainsRegex("duel_ChengDu_2: a duel has one to five rounds"),
                                       ContainsRegex("two rival stores stand on \"ChengDu_XiongMaoJiDi\""),
                                       ContainsRegex("\"item1001\" needs a bag row of type ShopMgrDebris"),
                                       ContainsRegex("ranks run from 0 to 3")}));
}

// The captured group carries the text between the rival's id and his Business over unchanged. A
// dot does not match a line break, so the edit stays on the line of that rival.
TEST_F(TableChecksTest, AnyManagerAtHisFirstLevelWinsTheTutorialsDuel) {
    // As strong in business as the weakest managers: a tie loses the tutorial's one round.
    Edit("EnemyShopMgrCfgs", R"x("ID": "rival_ChengDu_1_1", (.*)"Business": 7)x",
         R"x("ID": "rival_ChengDu_1_1", $1"Business": 10)x");
    // Match and replacement are the same, so the table's content stays as it was and only a loose
    // copy of it is written.
    Edit("BranchPKCfgs", "duel_ChengDu_1", "duel_ChengDu_1");

    using testing::ContainsRegex;
    // Going from 7 to 10 brings the rival level with the two weakest managers. The list is exact,
    // so every other manager must still win at level 1.
    EXPECT_THAT(Check(),
                testing::UnorderedElementsAre(
                    ContainsRegex("duel_ChengDu_1: shopMgr3002 at level 1 would lose the tutorial's duel"),
                    ContainsRegex("duel_ChengDu_1: shopMgr3003 at level 1 would lose the tutorial's duel")));
}

TEST_F(TableChecksTest, TheLadderBandsCoverEveryRankAndTheirOffsetsPointTheRightWay) {
    // The band gives up ranks 5001 to 5100, and no other band takes them.
    Edit("NewMOBALadderEnemyCfgs", R"("Ranking": \["5001", "10000"\])", R"("Ranking": ["5101", "10000"])");
    // Zero is the nearest wrong value on either side: here -1 becomes 0 where the offset must stay
    // below it, and in the next edit 1 becomes 0 where it must stay above.
    Edit("NewMOBALadderEnemyCfgs", R"("RankingOffset": \["-3", "-1"\])", R"("RankingOffset": ["-3", "0"])");
    Edit("NewMOBALadderEnemyCfgs", R"("RankingOffsetBeAttack": \["1", "3"\])",
         R"("RankingOffsetBeAttack": ["0", "3"])");
    // With the type misspelt in its first row, support is left without a level 1.
    Edit("NewMOBARuneLevelUpCfgs", R"("ID": "rune_support_1", "RuneType": "support")",
         R"("ID": "rune_support_1", "RuneType": "supports")");

    using testing::ContainsRegex;
    EXPECT_THAT(Check(), testing::IsSupersetOf({ContainsRegex("NewMOBALadderEnemyCfgs.*ranks uncovered"),
                                                ContainsRegex("ladder_10: RankingOffset must be negative"),
                                                ContainsRegex("RankingOffsetBeAttack must be positive"),
                                                ContainsRegex("no level 1: support")}));
}

TEST_F(TableChecksTest, EachComponentModelHasItsOwnIcon) {
    // Two models now name the same icon. One line is expected, so the clash is reported once and
    // not for both rows.
    Edit("PcComponentCfgs", R"("IconResName": "part_gpu_3_3")", R"("IconResName": "part_gpu_3_2")");

    EXPECT_THAT(Check(),
                testing::ElementsAre(testing::ContainsRegex(
                    R"(PcComponentCfgs.json:25: .*component_GPU_9: it shares the icon "part_gpu_3_2")")));
}

TEST_F(TableChecksTest, NoAmountIsNegative) {
    // The captured digits are kept and only get a minus sign, so 5 would become -5 and the edit
    // works whatever amount is shipped.
    Edit("HallDecoratCfgs", R"("GoodsCount": (\d+))", R"("GoodsCount": -$1)");
    // This amount is stored as text, and the blank before the minus sign must not hide it: a look
    // at the first character alone would let it pass.
    Edit("PcGameCfgs", R"x("LevelUpConsumeCoins": "(\d+)")x", R"x("LevelUpConsumeCoins": " -$1")x");

    using testing::ContainsRegex;
    EXPECT_THAT(Check(), testing::UnorderedElementsAre(
                             ContainsRegex(R"(HallDecoratCfgs.json:2: .*GoodsCount is an amount)"),
                             ContainsRegex(R"(PcGameCfgs.json:2: .*LevelUpConsumeCoins is an amount)")));
}

TEST_F(TableChecksTest, TheDigBandsCoverEveryRunScore) {
    // The band from 1000 now starts at 1100, so scores from 1000 to 1099 belong to no band.
    Edit("HardwareGameMatCfgs", R"x(\["1000", "1999"\])x", R"x(["1100", "1999"])x");
    // Lowers the end of the last band, so that any score above 999999999 falls past it.
    Edit("HardwareGameMatCfgs", "9223372036854775807", "999999999");

    using testing::ContainsRegex;
    EXPECT_THAT(Check(),
                testing::UnorderedElementsAre(
                    ContainsRegex(R"(HardwareGameMatCfgs.json:3: .*dig_2: the bands must follow on)"),
                    ContainsRegex(R"(HardwareGameMatCfgs.*the last band must reach every run score)")));
}

// One edit and the fault it must cause. The first three fields go to Edit as they are; the last is
// a regular expression looked for anywhere in the reported line, so it can skip over the parts
// that do not matter.
struct TutorialBreach {
    std::string table;
    std::string pattern;
    std::string replacement;
    std::string fault;
};

// Takes the scratch tables, Edit and Check from the fixture above, whose own tests are not run
// again for each breach.
class TutorialRowsTest : public TableChecksTest, public testing::WithParamInterface<TutorialBreach> {};

// Nothing in a tutorial times out, so each of these would leave a new player stuck under the mask.
TEST_P(TutorialRowsTest, CatchesWhatWouldLockANewPlayerIn) {
    const TutorialBreach& breach = GetParam();
    Edit(breach.table, breach.pattern, breach.replacement);
    // Exactly one line may come back, so a row that set off a second check as well would fail
    // here.
    EXPECT_THAT(Check(), testing::ElementsAre(testing::ContainsRegex(breach.fault)));
}

// Some rows sit just past a limit, such as 11 members where 10 are allowed. Text is put in right
// behind an opening bracket, and LanIDs is taken out together with its comma and blank, so the
// table stays valid JSON and the fault comes from a rule, not from the parser. The last argument
// names each case by its index, so a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Breaches, TutorialRowsTest,
    testing::Values(
        TutorialBreach{"GameSettings", R"("DefaultVIP": \d+)", R"("DefaultVIP": 11)", "at most 10 members"},
        TutorialBreach{"GameSettings", R"("DefaultDecorationsIDs": \[)",
                       R"("DefaultDecorationsIDs": ["Dec_Desk1_1001", )", "Desk1 must start empty"},
        TutorialBreach{"GameSettings", R"("OutsideCustomInterestingProb": \d+)",
                       R"("OutsideCustomInterestingProb": 0)", "first flyers"},
        TutorialBreach{"GameSettings", R"("GameAccelRecoverMax": \d+)", R"("GameAccelRecoverMax": 2)",
                       "outlast the first hold"},
        TutorialBreach{"GameSettings", R"("HallDecTagEnumsOrder": \["Desk1", "PC1", "Desk2")",
                       R"("HallDecTagEnumsOrder": ["Desk1", "Desk2", "PC1")",
                       "PC1_1001 of cguide_1004 must show on the menu"},
        TutorialBreach{"FreshGuideCfgs", R"("Values": \["Dec_Desk1_1001"\])",
                       R"("Values": ["Dec_Desk1_1002"])",
                       "cguide_1003: it must name a decoration without delivery"},
        TutorialBreach{"FreshGuideCfgs", R"("Values": \["3"\])", R"("Values": ["40"])",
                       "do not fit the queue"},
        TutorialBreach{"FreshGuideCfgs", R"("LanIDs": \["Guide_1007_Say1"\], )", "",
                       "cguide_1007 needs 1 hints, 0 values and 1 lines"},
        TutorialBreach{"SpecialCustomerCfgs", R"("Value": \["55"\])", R"("Value": ["8"])",
                       "special_cus_2001: it could come during the first tutorial"},
        TutorialBreach{"HallOutsideCfgs", R"("ConsumeCoin": 10,)", R"("ConsumeCoin": 300,)",
                       "outside_dec_level_1: .*may cost at most 20 coins"},
        // Chips paid early, by the first tutorial mission and by a visitor who comes at 60 members.
        TutorialBreach{"TutorialMissionCfgs", R"("Awards": \[)",
                       R"("Awards": [{"GoodsID": "goods_chip", "GoodsCount": 10}, )",
                       "rows pay 10 chips before UnlockHardwareNeedVIP"},
        TutorialBreach{"ExpatriatesCfgs", R"("Value": \["120"\])", R"("Value": ["60"])",
                       "rows pay 20 chips before UnlockHardwareNeedVIP"},
        TutorialBreach{"VipRoomDecCfgs", R"("ItemPrefab": "VIPDec_Console_Retro", "DecType": "TVGameZone")",
                       R"("ItemPrefab": "VIPDec_Console_Retro", "DecType": "CockpitRight")",
                       "VipRoomDecCfgs.*VIPDec_Console_1001: .*cguide_1912 must show on the menu without"},
        TutorialBreach{"TutorialMissionCfgs", R"("Order": 1,)", R"("Order": 51,)",
                       "TutorialMissionCfgs.*Order must count up from 1"},
        // The customer of the first visit likes only these, and a game that pays nothing stalls it.
        TutorialBreach{"PcGameCfgs", R"("PayCoins": "12")", R"("PayCoins": "0")",
                       "pcgame_1001: every level must pay"}),
    [](const auto& info) { return std::to_string(info.index); });

// Has the same shape of case as the tutorial rows, but a class of its own, so that these breaches
// run under their own name and not through the tutorial's test.
class QuickTimeRowsTest : public TableChecksTest, public testing::WithParamInterface<TutorialBreach> {};

// Each of these leaves a quick-time game of a match unplayable, or one that never ends.
TEST_P(QuickTimeRowsTest, CatchesAGameThatCouldNotBePlayed) {
    const TutorialBreach& breach = GetParam();
    Edit(breach.table, breach.pattern, breach.replacement);
    EXPECT_THAT(Check(), testing::ElementsAre(testing::ContainsRegex(breach.fault)));
}

// Where a pattern takes everything between the brackets, the edit works whatever numbers are
// shipped. The arrow's list is tried with two bad pairs, 1 with 1.2 and 0 with -1, and both must
// meet the same rule. An x put before the first grass entry keeps it from being read as a number,
// and a single entry makes the baron's list too short.
INSTANTIATE_TEST_SUITE_P(
    Breaches, QuickTimeRowsTest,
    testing::Values(TutorialBreach{"NewMOBAGameSettings", R"("QTEUltParams": \[[^\]]*\])",
                                   R"("QTEUltParams": ["1", "1.2"])", "the arrow must fly at every degree"},
                    TutorialBreach{"NewMOBAGameSettings", R"("QTEUltParams": \[[^\]]*\])",
                                   R"("QTEUltParams": ["0", "-1"])", "the arrow must fly at every degree"},
                    TutorialBreach{"NewMOBAGameSettings", R"("QTEGrassParams": \[")",
                                   R"("QTEGrassParams": ["x)", "QTEGrassParams: the countdown"},
                    TutorialBreach{"NewMOBAGameSettings", R"("TopMovePararms": \["[^"]*")",
                                   R"("TopMovePararms": ["0")", "TopMovePararms: the first entry"},
                    TutorialBreach{"NewMOBAGameSettings", R"("QTEBaronParams": \[[^\]]*\])",
                                   R"("QTEBaronParams": ["15"])", "a parameter list has the wrong length"}),
    [](const auto& info) { return std::to_string(info.index); });

} // namespace

} // namespace quorin
