/*
 * Checks how rows are found by id, type, level, score or position, using small tables written as
 * JSON. SetRows installs a table in the App and returns it, while ParseRows gives loose rows. Some
 * row methods consult other tables through the App, so those have to be set first. The tests also
 * pin down what a failed lookup gives, be it null, -1, an empty string or an exception, and which
 * log entry goes with it.
 */
#include "config/esports/ESportsAreaCfgs.h"
#include "config/esports/ESportsMatchCfgs.h"
#include "config/esports/TeamMemberCfgs.h"
#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/HardwareGameMatCfgs.h"
#include "config/hall/InBagItemCfgs.h"
#include "config/hall/PcComponentCfgs.h"
#include "config/hall/PcGameCfgs.h"
#include "config/missions/TutorialMissionCfgs.h"
#include "config/moba/NewMOBALadderEnemyCfgs.h"
#include "config/moba/NewMOBARuneLevelUpCfgs.h"
#include "config/people/CustomerCfgs.h"
#include "config/people/StaffCfgs.h"
#include "config/settings/GameSettings.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/io/JsonUtil.h"
#include "support/AppTest.h"
#include "support/TableRows.h"

#include <gmock/gmock.h>

namespace quorin {

namespace {

using testing::ElementsAre;

class TableLookupTest : public AppTest {};

TEST_F(TableLookupTest, TheFirstRowOfAnIdIsFoundAndAllAreListed) {
    // For a repeated id the first row wins, whereas for repeated levels in the tests below the
    // last one does.
    const auto& items = SetRows<InBagItemCfgs>(R"({"ID": "a", "DayLimit": 1}, {"ID": "a", "DayLimit": 2})");

    EXPECT_EQ(items.FindConfig("a")->DayLimit, 1);
    EXPECT_EQ(items.FindConfig("b"), nullptr);
    EXPECT_EQ(items.GetListCopy().size(), 2U);
}

TEST_F(TableLookupTest, AnEffectHasASecondValueOnlyAmongExactlyTwo) {
    // The second value counts only if there are exactly two: "3", "7" gives "7", but three values
    // give "0". An effect without values gives an empty string.
    const auto rows =
        ParseRows<HallDecoratCfgs>(R"({"Affects": [{}, {"Value": ["3", "7"]}, {"Value": ["3", "7", "9"]}]})");
    const auto& effects = rows.at(0).Affects;

    EXPECT_EQ(effects[0].GetAffectValue(), "");
    EXPECT_EQ(effects[1].GetAffectValue1_2(), "7");
    EXPECT_EQ(effects[2].GetAffectValue1_2(), "0");
}

TEST_F(TableLookupTest, AppendedDecorationsFollowTheHallsAndReplaceEarlierOnes) {
    auto& table = SetRows<HallDecoratCfgs>(R"({"ID": "desk", "DecType": "Desk1", "VerticalType": "Type1"})");
    table.Append(ParseRows<HallDecoratCfgs>(R"({"ID": "old"})"));
    // Append replaces what an earlier Append added, so "old" is gone, while the hall's own rows
    // stay.
    table.Append(
        ParseRows<HallDecoratCfgs>(R"({"ID": "bar", "DecType": "barcounterzone", "VerticalType": "Type1"})"));

    EXPECT_EQ(table.FindConfig("old"), nullptr);
    EXPECT_EQ(table.hallDecoratCfgs().size(), 1U);
    // The expected elements are pointers, so this checks both the order, hall rows first, and that
    // the list refers to the stored rows.
    EXPECT_THAT(table.GetDecorateCfgsByType("Type1"),
                ElementsAre(table.FindConfig("desk"), table.FindConfig("bar")));
    // This lookup covers only appended rows; desk has the type Desk1 but belongs to the hall.
    EXPECT_TRUE(table.GetVipDecByDecType("Desk1").empty());
    EXPECT_EQ(table.FindConfig("desk")->GetDecType(), HallDecorateTypeEnum::Desk1);
    // A DecType that the enum does not know becomes Null and is no error.
    EXPECT_EQ(table.FindConfig("bar")->GetDecType(), HallDecorateTypeEnum::Null);

    table.Append(ParseRows<HallDecoratCfgs>(R"({"ID": "desk", "DecType": "barcounterzone"})"));
    EXPECT_EQ(table.FindConfig("desk")->DecType, "Desk1")
        << "the hall's row comes first and is the one found";
    // The appended desk loses the lookup by id but can still be reached by its type. The count is
    // 1 because the bar of the previous Append was replaced.
    EXPECT_EQ(table.GetVipDecByDecType("barcounterzone").size(), 1U);
}

TEST_F(TableLookupTest, MaterialsAreTheBagItemsOfAPriceOtherThanCoins) {
    // goods_gold is in the bag table yet does not count, because it is the coins. An id without a
    // row here, such as "unknown", does not count either.
    SetRows<InBagItemCfgs>(R"({"ID": "goods_gold"}, {"ID": "plank"})");
    const auto rows = ParseRows<HallDecoratCfgs>(R"(
        {"BuyConsumes": [{"GoodsID": "goods_gold"}, {"GoodsID": "unknown"}]},
        {"BuyConsumes": [{"GoodsID": "goods_gold"}, {"GoodsID": "plank", "GoodsCount": 2}]})");

    EXPECT_FALSE(rows[0].HasOtherConsumes());
    EXPECT_THAT(rows[1].GetNoHasGoodsGoldConsumes(), ElementsAre(rows[1].BuyConsumes[1]));
}

TEST_F(TableLookupTest, GameAndStaffLevelsMayHaveGapsAndTheLaterOfTwoWins) {
    // The text "3.0" reads as level 3, and the second entry for 3 replaces the first. The
    // unreadable "x" is dropped and does not become level 0, as the loop below shows.
    const auto& games = SetRows<PcGameCfgs>(R"({"ID": "g", "GameLVs": [
        {"Level": "3.0", "ID": "early"}, {"Level": "x"}, {"Level": "1"}, {"Level": "3", "ID": "late"}]})");
    const PcGameCfg& game = *games.FindConfig("g");
    EXPECT_EQ(games.GetMaxLevel("g"), 3);
    EXPECT_EQ(games.GetMaxLevel("other"), -1);
    EXPECT_EQ(game.GetGameLVsByLv(3)->ID, "late");
    for (const int level : {-1, 0, 2, 4})
        EXPECT_EQ(game.GetGameLVsByLv(level), nullptr) << level;

    // Staff levels are plain numbers, and an omitted one is 0, so "early" and "late" compete for
    // level 0.
    const auto staff =
        ParseRows<StaffCfgs>(R"({"StaffLVs": [{"Level": 2}, {"ID": "early"}, {"ID": "late"}]})");
    EXPECT_EQ(staff[0].MaxLevel(), 2);
    EXPECT_EQ(staff[0].FindLevelConfig(0)->ID, "late");
    EXPECT_EQ(staff[0].FindLevelConfig(3), nullptr);
}

TEST_F(TableLookupTest, AComponentCostsItsGoodsAndThenCoinsUnlessAnAdPaysThose) {
    const auto& table = SetRows<PcComponentCfgs>(R"(
        {"ItemType": "CPU", "Level": 1}, {"ItemType": "GPU", "Level": 2},
        {"ItemType": "CPU", "Level": 2, "LevelUpConsume": [{"GoodsID": "goods_chip", "GoodsCount": 10}]})");
    const PcComponentCfg& model = *table.Find(PCComponentTypeEnum::CPU, 2);

    EXPECT_EQ(table.Find(PCComponentTypeEnum::CPU).size(), 2U);
    // The coin cost comes last, and is listed even when the row names none, as "0". An ad removes
    // that entry but leaves the goods to be paid.
    EXPECT_THAT(model.GetConsumes(false),
                ElementsAre(DefaultConsume("goods_chip", "10"), DefaultConsume("goods_gold", "0")));
    EXPECT_THAT(model.GetConsumes(true), ElementsAre(DefaultConsume("goods_chip", "10")));
}

TEST_F(TableLookupTest, ScoresAndMembersFindTheirBand) {
    // The tiers are listed from high to low on purpose. The highest tier whose NeedVIP is reached
    // applies, so 49 members score 1 and 50 score 2; 0 members are below every tier and get the
    // lowest.
    const auto& tiers =
        SetRows<PcComponentScoreCfgs>(R"({"NeedVIP": 50, "Score": 2}, {"NeedVIP": 10, "Score": 1})");
    for (const auto& [members, score] : {std::pair{0, 1}, {49, 1}, {50, 2}})
        EXPECT_EQ(tiers.FindByVIP(members)->Score, score) << members;

    // Both ends of a band belong to it, so 100 is low and 101 is high. A range with one number is
    // logged and never matches, which leaves 501 without a band.
    const auto& bands = SetRows<HardwareGameMatCfgs>(R"({"ID": "low", "ScoreRange": ["0", "100"]},
        {"ID": "high", "ScoreRange": ["101", "500"]}, {"ID": "bad", "ScoreRange": ["501"]})");
    EXPECT_EQ(bands.FindConfigByScore(100)->ID, "low");
    EXPECT_EQ(bands.FindConfigByScore(101)->ID, "high");
    EXPECT_EQ(bands.FindConfigByScore(501), nullptr);
    EXPECT_EQ(m_Log->Take("bad 的ScoreRange不为2") + m_Log->Take("分数为501时"), 2);
}

TEST_F(TableLookupTest, CustomersTakeEachDefaultChatListThatTheyLack) {
    // The defaults have to be set before Init, which copies them into the customers that lack a
    // list.
    App::Get<GameSettings>().Setting().DefaultChatIDsWander = {"wander"};
    App::Get<GameSettings>().Setting().DefaultChatIDsPlaying = {"play"};
    auto& table = App::Get<CustomerCfgs>();
    // The same id is in the ordinary and the special list. FindConfig gives the ordinary row,
    // which keeps its own wander list; the special row has none and takes the default.
    table.Init(ParseRows<CustomerCfgs>(R"({"ID": "a", "ChatIDs_Wander": ["own"]})"),
               ParseRows<CustomerCfgs>(R"({"ID": "a"})"));

    EXPECT_THAT(table.FindConfig("a")->ChatIDsWander, ElementsAre("own"));
    EXPECT_THAT(table.FindConfig("a")->ChatIDsPlaying, ElementsAre("play"));
    EXPECT_THAT(table.GetSpecialCustomerCfgsList().at(0)->ChatIDsWander, ElementsAre("wander"));
    EXPECT_TRUE(table.IsNullTag("a"));
    EXPECT_EQ(m_Log->Take("无法设置文本 ID=a"), 1);
}

TEST_F(TableLookupTest, TheMissionChainGoesOnOverAGapAndEndsQuietly) {
    // Orders are looked up by position in the sorted chain 1, 2, 5. Order 3 is the third place and
    // gives the mission numbered 5, with the mismatch logged; order 4 is past the end and gives
    // null; order 0 becomes index -1, which is logged.
    const auto& chain = SetRows<TutorialMissionCfgs>(R"({"Order": 5}, {"Order": 1}, {"Order": 2})");

    EXPECT_EQ(chain.GetMissionByOrder(1)->Order, 1);
    EXPECT_EQ(chain.GetMissionByOrder(4), nullptr);
    EXPECT_EQ(chain.GetMissionByOrder(3)->Order, 5);
    EXPECT_EQ(m_Log->Take("result.Order=5,request order=3"), 1);
    EXPECT_EQ(chain.GetMissionByOrder(0), nullptr);
    EXPECT_EQ(m_Log->Take("Index Error, index=-1"), 1);
}

TEST_F(TableLookupTest, AnAreasNextLevelCrossesOneStateAtMost) {
    // The levels of the first area are listed out of order, and loading sorts them.
    const auto& areas = SetRows<ESportsAreaCfgs>(R"(
        {"ID": "a", "NextStateID": "b", "Intensifys": [{"Level": 3}, {"Level": 1}]},
        {"ID": "b", "NextStateID": "empty", "Intensifys": [{"ID": "b", "Level": 1}]},
        {"ID": "empty", "NextStateID": "a"})");
    const ESportsAreaCfg& first = *areas.FindConfig("a");

    EXPECT_EQ(first.Intensifys.front().Level, 1);
    // Level 6 is past the last level, 3, so the search moves on to the next state and takes its
    // first entry, whatever number was asked for.
    EXPECT_EQ(first.FindIntensifys(6, true)->ID, "b");
    EXPECT_EQ(first.FindIntensifys(4, false), nullptr);
    // Level 2 is a gap inside the area and not its end, so nothing is crossed.
    EXPECT_EQ(first.FindIntensifys(2, true), nullptr);
    // The next state has no levels, and the search stops there although that state names a further
    // one.
    EXPECT_EQ(areas.FindConfig("b")->FindIntensifys(2, true), nullptr);
}

TEST_F(TableLookupTest, MatchesAreOrderedClampedAndOnlyPaidWhenWellNumbered) {
    // The NIL condition is left out, and the matches are sorted by MatchTimes. Goods with a count
    // of 0 are skipped, so the first match of "good" pays only c.
    const auto& table = SetRows<ESportsMatchCfgs>(R"(
        {"ID": "good", "ConditionType1": "NIL", "ConditionType2": "needVIP", "Matches": [
            {"MatchTimes": "2"},
            {"MatchTimes": "1", "GoodsID1": "a", "GoodsCount1": "0", "GoodsID3": "c", "GoodsCount3": "5"}]},
        {"ID": "gap", "Matches": [{"MatchTimes": "1"}, {"MatchTimes": "3", "GoodsID1": "a", "GoodsCount1": "1"}]})");
    const ESportsMatchCfg& good = *table.FindConfig("good");

    EXPECT_EQ(good.GetEnrollCondition().size(), 1U);
    // Numbers outside the list are clamped: -2 gives the first match and 9 the last.
    EXPECT_THAT(good.FindMatch(-2)->GetAwards, ElementsAre(DefaultAward("c", "5")));
    EXPECT_FALSE(good.FindMatch(1)->IsLastMatch);
    EXPECT_TRUE(good.FindMatch(9)->IsLastMatch);

    // Match numbers have to run 1, 2, 3 without a gap. Here the second place holds number 3, so
    // that match gets neither its award nor the mark of the last one.
    EXPECT_EQ(m_Log->Take("配置异常 ID=gap , order=2 ,times=3"), 1);
    EXPECT_FALSE(table.FindConfig("gap")->FindMatch(2)->IsLastMatch);
    EXPECT_TRUE(table.FindConfig("gap")->FindMatch(2)->GetAwards.empty());
}

TEST_F(TableLookupTest, MemberLevelsSkipEmptyCosts) {
    // Level "2.5" is cut to 2. The first cost has a count of 0 and the second has no id, so only
    // the third remains.
    const auto& team =
        SetRows<TeamMemberCfgs>(R"({"Lvs": [{"Level": "2.5", "NeedGoodsID1": "a", "NeedGoodsCount1": "0",
        "NeedGoodsCount2": "4", "NeedGoodsID3": "c", "NeedGoodsCount3": "1"}, {"Level": "1"}]})");
    const TeamMemberCfg& member = team.DesList().front();

    EXPECT_EQ(member.MaxLevel(), 2);
    EXPECT_THAT(member.FindLv(2)->GetLvUpConsumes(), ElementsAre(DefaultConsume("c", "1")));
}

TEST_F(TableLookupTest, RunesAreFoundByExactNameOrNumber) {
    // A RuneType may be the enum's name or its number, so "support" and "1" are the same type and
    // the later row wins at level 3. Names are case-sensitive: "Operation" does not configure
    // operation.
    const auto& runes =
        SetRows<NewMOBARuneLevelUpCfgs>(R"({"ID": "early", "RuneType": "support", "Level": "3"},
        {"ID": "late", "RuneType": "1", "Level": "3"}, {"RuneType": "Operation", "Level": "1"})");

    EXPECT_EQ(runes.FindConfigByType(MOBARuneEnum::support, 3)->ID, "late");
    EXPECT_EQ(runes.FindConfigByType(MOBARuneEnum::support, 4), nullptr);
    EXPECT_EQ(runes.FindConfigByType(MOBARuneEnum::operation, 1), nullptr);
    EXPECT_EQ(m_Log->Take("未配置的符文类型operation"), 1);
}

TEST_F(TableLookupTest, TheLadderEndsWithItsLowestSoundBracket) {
    // The brackets are out of order, so the result is not simply the last row's. 50.7 is cut to
    // 50, and the range with a single number is ignored, or the answer would be 99.
    EXPECT_EQ(SetRows<NewMOBALadderEnemyCfgs>(
                  R"({"Ranking": ["11", "50.7"]}, {"Ranking": ["1", "10"]}, {"Ranking": ["99"]})")
                  .MaxRank(),
              50);
}

TEST_F(TableLookupTest, CitiesAndFloorsAreFoundInMapOrder) {
    using enum SubbranchCityOrderInMapEnum;
    SubbranchCfgs cities;
    // An omitted OrderInMap is 0, which makes the second row ChengDu and the first one XiAn.
    cities.Init(FromValue<std::vector<SubbranchCfg>>(JsonUtil::Parse(R"([{"ID": "second", "OrderInMap": 1},
        {"FlagshipCfgs": [{"FloorIndex": 7, "BuildTime": 70}, {"FloorIndex": 2}], "StorefrontLvCfgs": [
            {"ControlLevel": 5, "CondType1": "early"}, {"ControlLevel": 5, "CondType1": "late"}]}])")));

    EXPECT_EQ(cities.GetCityConfig(XiAn)->ID, "second");
    // The index counts floors sorted by FloorIndex: 2 comes first, so index 1 is floor 7 with its
    // build time of 70. An index past the end throws, unlike the limit and enemy lookups below,
    // which give null.
    EXPECT_EQ(cities.GetCityStorefrontConfig(ChengDu, 1).BuildTime, 70);
    EXPECT_THROW(cities.GetCityStorefrontConfig(ChengDu, 2), std::out_of_range);
    EXPECT_EQ(cities.GetLevelUpLimitConfig(ChengDu, 0, 5)->CondType1, "late");
    EXPECT_EQ(cities.GetLevelUpLimitConfig(ChengDu, 1, 5), nullptr);
    EXPECT_EQ(cities.GetEnemyStore(ChengDu, 0), nullptr);
    EXPECT_EQ(m_Log->Take("GetEnemyStore city=ChengDu index=0"), 1);
}

} // namespace

} // namespace quorin
