/*
 * Checks table rows whose answers depend on the player: materials still needed, games and missions
 * on offer, skins on sale, season goods, and the prizes of the lottery wheel. The fixture fills a
 * small decoration table, and the tests change what the player owns or holds and ask the same rows
 * again. Ownership and the bag are shared state that builds up within a test, so the order of the
 * steps decides the expected numbers.
 */
#include "config/esports/ESportsMatchCfgs.h"
#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/HallSkinCfg.h"
#include "config/missions/DailyMissionCfgs.h"
#include "config/moba/NewMOBASeasonBonusCfgs.h"
#include "config/settings/GameSettings.h"
#include "config/vip/VipGameCfgs.h"
#include "config/vip/VipGameLotteryCfgs.h"
#include "economy/goods/GoodsBagUtility.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/vip/VipGameLotteryGetItemUserData.h"
#include "support/SavedGameTest.h"
#include "support/TableRows.h"

#include <gmock/gmock.h>

namespace quorin {

namespace {

using testing::ElementsAre;

// The decorations are the common ground of these tests: a material is wanted as long as a
// decoration that costs it is not owned.
class PlayerDependentRowsTest : public SavedGameTest {
protected:
    PlayerDependentRowsTest() {
        // Type1 needs 10 + 20 = 30 of item3001 in all. The Type0 row asks for 999 VIP before it
        // can be found, so its material is of no use to the player here.
        auto& decorations = SetRows<HallDecoratCfgs>(R"(
            {"ID": "desk", "VerticalType": "Type1", "BuyConsumes": [{"GoodsID": "item3001", "GoodsCount": 10}],
             "Affects": [{"Type": "placeAward", "Value": ["7"]}, {"Type": "vipPlaceAward", "Value": ["30"]}]},
            {"ID": "pc", "VerticalType": "Type1", "BuyConsumes": [{"GoodsID": "item3001", "GoodsCount": 20}]},
            {"ID": "rug", "VerticalType": "Type2", "BuyConsumes": [{"GoodsID": "item3002", "GoodsCount": 1}]},
            {"ID": "sign", "VerticalType": "Type3", "BuyConsumes": [{"GoodsID": "item3003", "GoodsCount": 1}]},
            {"ID": "hidden", "VerticalType": "Type0", "BuyConsumes": [{"GoodsID": "item2001", "GoodsCount": 1}],
             "Finds": [{"Type": "needVIP", "Value": ["999"]}]})");
        // Has no VerticalType; the tests reach it through the group name VipRoom.
        decorations.Append(ParseRows<HallDecoratCfgs>(
            R"({"ID": "bar", "BuyConsumes": [{"GoodsID": "item4001", "GoodsCount": 2}]})"));
        // Without matches there are no practice items that could turn up on a wheel; one test
        // below puts a match in.
        SetRows<ESportsMatchCfgs>("");
    }

    static void Own(const std::string& decoration) {
        GameDataManager::HallDecorationUserData().AddDec(decoration, false);
    }
    // Adds to what the bag holds already, so repeated calls sum up.
    static void Hold(const std::string& goods, int count) { GoodsBagUtility::GetGoods(goods).Add(count); }

    /// Gives one game all these prizes.
    static void SetPrizes(std::string_view rows) {
        // The wheel draws on the prizes that its game lists, so each new row's id is put into the
        // game as well. The game table then consists of this one game.
        VipGameCfg game;
        for (const VipGameLotteryCfg& prize : SetRows<VipGameLotteryCfgs>(rows).DesList())
            game.LotteryIDs.push_back(prize.ID);
        App::Get<VipGameCfgs>().Init({game});
    }

    /// The ids on a wheel, sorted.
    static std::string Wheel(int slots) {
        // The ids are joined into one string and sorted, so the order on the wheel does not
        // matter. This works because the prize ids used with it are one character long.
        std::string ids;
        for (const VipGameLotteryCfg& prize : GameDataManager::VipGameLotteryCfgs().Generate("", slots))
            ids += prize.ID;
        std::ranges::sort(ids);
        return ids;
    }
};

TEST_F(PlayerDependentRowsTest, AMaterialIsNeededForWhatIsUnboughtLessTheBag) {
    const HallDecoratCfgs& table = GameDataManager::HallDecoratCfgs();
    EXPECT_EQ(table.HallDecCanNeedGoods("Type1", "item3001"), 30);
    Hold("item3001", 12);
    // The bag counts against the need: 30 - 12 = 18. With the pc owned, the desk's 10 are left and
    // 10 - 12 = -2, so a surplus shows as a negative number.
    EXPECT_EQ(table.HallDecCanNeedGoods("Type1", "item3001"), 18);
    Own("pc");
    EXPECT_EQ(table.HallDecCanNeedGoods("Type1", "item3001"), -2);
    Own("desk");
    // With nothing left to buy the answer is a fixed -1 and no longer depends on the bag; an
    // unknown group gives the same.
    EXPECT_EQ(table.HallDecCanNeedGoods("Type1", "item3001"), -1);
    EXPECT_EQ(table.HallDecCanNeedGoods("NoSuchGroup", "item3001"), -1);

    EXPECT_EQ(table.HallDecCanNeedGoods("VipRoom", "item3002"), 0);
    // The bar costs 2, yet the answer is 1, and 0 once the 2 are held: for this group it tells
    // whether the material is needed, not how much.
    EXPECT_EQ(table.HallDecCanNeedGoods("VipRoom", "item4001"), 1);
    Hold("item4001", 2);
    EXPECT_EQ(table.HallDecCanNeedGoods("VipRoom", "item4001"), 0);
}

TEST_F(PlayerDependentRowsTest, GamesAndMissionsAreOfferedOnceTheirConditionHolds) {
    // The first game is not on, the second has no condition, and the third waits for the bar, so
    // the count goes from 1 to 2.
    const auto& games = SetRows<VipGameCfgs>(
        R"({"IsOn": 2}, {"IsOn": 1}, {"IsOn": 1, "UnlockType": "unlockHallDec", "UnlockValue": "bar"})");
    // A mission without a condition is offered and one with an unknown condition is not, before
    // and after the bar is bought.
    const auto& missions = SetRows<DailyMissionCfgs>(R"({}, {"UnlockConditionType": "noSuchCondition"},
        {"UnlockConditionType": "unlockHallDec", "UnlockConditionValue": ["bar"]})");
    EXPECT_EQ(games.GetIsOnCfg().size(), 1U);
    EXPECT_EQ(missions.GetUnlockMissionsPool().size(), 1U);

    // The same tables are asked again after the purchase, so the conditions must be judged at each
    // call.
    Own("bar");
    EXPECT_EQ(games.GetIsOnCfg().size(), 2U);
    EXPECT_EQ(missions.GetUnlockMissionsPool().size(), 2U);
}

TEST_F(PlayerDependentRowsTest, ASkinIsOnSaleStrictlyInsideItsWindow) {
    // Builds a skin whose window opens and closes at the given offsets from now; the table keeps
    // both times as text.
    const auto isOpen = [](int from, int to) {
        HallSkinCfgItem skin;
        for (const int offset : {from, to})
            skin.OpenBuyTime.push_back(std::to_string(GameDataManager::NowTimeStamp() + offset));
        return skin.IsSkinOpen();
    };

    EXPECT_TRUE(isOpen(-1, 1));
    // A bound that equals the present moment lies outside the window, at either end; a skin
    // without a window is not on sale at all.
    EXPECT_FALSE(isOpen(0, 1));
    EXPECT_FALSE(isOpen(-1, 0));
    EXPECT_FALSE(HallSkinCfgItem().IsSkinOpen());
}

TEST_F(PlayerDependentRowsTest, SeasonBracketsShareOneAllowanceAndKeepWhatTheyShowed) {
    // The tail of a row, up to its closing brace, so three brackets with different ids can offer
    // the same item.
    const std::string items =
        R"("ShowCount": "3", "ItemList": [{"GoodsID": "item3001", "Value": "15", "HallDecFind": ["desk", "gone", "pc"]}]})";
    const auto brackets = ParseRows<NewMOBASeasonBonusCfgs>(R"({"ID": "a", )" + items + R"(, {"ID": "b", )" +
                                                            items + R"(, {"ID": "c", )" + items);
    Hold("item3001", 10);

    // The desk and the pc need 30, and 10 are held, which leaves 20; the unknown id adds nothing.
    // The first bracket takes 15 and leaves 5, the second still shows its full 15, and the third
    // finds nothing left. The order of these calls therefore matters.
    EXPECT_THAT(brackets[0].GetGoods(), ElementsAre(DefaultGoods("item3001", 15)));
    EXPECT_THAT(brackets[1].GetGoods(), ElementsAre(DefaultGoods("item3001", 15)));
    EXPECT_TRUE(brackets[2].GetGoods().empty());

    // The need is now more than covered, but a bracket that has answered once repeats that answer.
    Hold("item3001", 100);
    EXPECT_THAT(brackets[0].GetGoods(), ElementsAre(DefaultGoods("item3001", 15)));
}

TEST_F(PlayerDependentRowsTest, ASeasonBracketHoldsOneMoreThanItsShowCount) {
    const auto brackets = ParseRows<NewMOBASeasonBonusCfgs>(R"({"ShowCount": "1", "ItemList": [
        {"GoodsID": "a", "Value": "1"}, {"GoodsID": "b", "Value": "2"}, {"GoodsID": "c", "Value": "3"}]})");

    EXPECT_THAT(brackets[0].GetGoods(), ElementsAre(DefaultGoods("a", 1), DefaultGoods("b", 2)));
}

TEST_F(PlayerDependentRowsTest, TheWheelRepeatsPrizesByPriorityWithinTheirLimits) {
    SetPrizes(
        R"({"ID": "c", "GoodsID": "goods_gold", "Priority": 1}, {"ID": "a", "GoodsID": "goods_coin", "Priority": 3},
        {"ID": "b", "GoodsID": "item1001", "Priority": 2, "MaxRepet": 2, "DayLimit": 1})");
    EXPECT_EQ(Wheel(0), "");
    EXPECT_EQ(Wheel(-3), "");
    // The negative size is reported once, with the number asked for; the other message must not
    // appear for either call.
    EXPECT_EQ(m_Log->Take("neetTotal=-3"), 1);
    EXPECT_EQ(m_Log->Take("不符合需要"), 0);
    // The prizes go round by priority, highest first, until the slots are full: a b c, a b c, then
    // b has reached its 2 and a c, a follow. That makes four a, two b and three c.
    EXPECT_EQ(Wheel(9), "aaaabbccc");

    // One item1001 uses up the DayLimit of b, so the round is a, c, a.
    GameDataManager::VipGameLotteryGetItemUserData().AddAlreadyNum("item1001", 1);
    EXPECT_EQ(Wheel(3), "aac");

    SetPrizes(R"({"ID": "a", "GoodsID": "item1002", "MaxRepet": 2})");
    // The only prize may appear twice, so the wheel stays at 2 of 8 slots and the shortfall is
    // logged.
    EXPECT_EQ(Wheel(8), "aa");
    EXPECT_EQ(m_Log->Take("needTotal=8, result.count=2"), 1);
}

TEST_F(PlayerDependentRowsTest, TheWheelOffersTheFirstTwoHallMaterialsThatThePlayerCanUse) {
    SetPrizes(
        R"({"ID": "3", "GoodsID": "item3003", "UnlockValue": "Type3"}, {"ID": "2", "GoodsID": "item3002", "UnlockValue": "Type2"},
        {"ID": "1", "GoodsID": "item3001", "UnlockValue": "Type1"}, {"ID": "0", "GoodsID": "item2001", "UnlockValue": "Type0"},
        {"ID": "v", "GoodsID": "item4001", "UnlockCondition": "VipRoom"})");
    // Type1 and Type2 come first although the table lists Type3 before them, and Type3 is left out
    // as the third. The VIP room's material has a place besides these two.
    EXPECT_EQ(Wheel(6), "1122vv");

    // Holding 30 covers the whole need of Type1, and owning the bar ends the need for the VIP
    // room's material, so Type2 and Type3 move up.
    Hold("item3001", 30);
    Own("bar");
    EXPECT_EQ(Wheel(4), "2233");
}

TEST_F(PlayerDependentRowsTest, EveryWheelHasOneSpecialPrize) {
    SetPrizes(
        R"({"ID": "x", "GoodsID": "item1004", "Priority": -2}, {"ID": "y", "GoodsID": "item1005", "Priority": -2})");

    // Which of the two is drawn may differ from wheel to wheel, hence the repeats; one wheel must
    // not mix them.
    for (int wheel = 0; wheel < 20; ++wheel)
        EXPECT_THAT(Wheel(3), testing::AnyOf("xxx", "yyy"));
}

TEST_F(PlayerDependentRowsTest, TheWheelBorrowsTheShownPracticeItemsOfTheFurthestTournament) {
    SetPrizes("");
    SetRows<ESportsMatchCfgs>(R"({"ID": "match_1001", "Matches": [{"MatchTimes": "1"}], "Practice": [
        {"ID": "match_1001", "MayGetGoods": "goods_exp", "IsShow": 1}, {"ID": "match_1001", "MayGetGoods": "item1001"},
        {"ID": "match_1001", "MayGetGoods": "goods_chip", "IsShow": 1, "RandomCount": ["10", "20"]}]})");

    // The lower random count, 10, is divided by the ratio in whole numbers: 10 / 1 = 10 and 10 / 3
    // = 3. For 50 the result would be 0 and is raised to 1, and a ratio of 0 gives 1 as well.
    for (const auto& [ratio, count] : {std::pair{0, "1"}, {1, "10"}, {3, "3"}, {50, "1"}}) {
        App::Get<GameSettings>().Setting().LotterAwardRatio = ratio;
        EXPECT_EQ(GameDataManager::VipGameLotteryCfgs().Generate("", 1).at(0).GenerateAward(),
                  DefaultAward("goods_chip", count));
    }
}

TEST_F(PlayerDependentRowsTest, AMoneyPrizeIsNeverNothing) {
    const auto prizes =
        ParseRows<VipGameLotteryCfgs>(R"({"GoodsID": "goods_coin"}, {"GoodsID": "goods_vip"})");

    // The player has no VIP income and no members to reckon with, and still each prize comes to 1.
    for (const VipGameLotteryCfg& prize : prizes)
        EXPECT_EQ(prize.GenerateAward()->Count(), 1)
            << prize.GoodsID << " of a cafe without VIP income or members";
}

TEST_F(PlayerDependentRowsTest, MoneyPrizesGrowWithTheCafeUpToTheBuiltInCaps) {
    App::Get<GameSettings>().Setting().Lotterycoin = {"1", "1"};
    // The desk brings the place awards of 7 and 30; together with the 450 members and the setting
    // above they determine the first three counts.
    Own("desk");
    GoodsBagUtility::VIP().Set(450, MathOperator::SetValue);
    const auto prizes = ParseRows<VipGameLotteryCfgs>(R"({"GoodsID": "goods_gold"}, {"GoodsID": "goods_coin"},
        {"GoodsID": "goods_vip"}, {"GoodsID": "item1001", "AwardNum": -4}, {"AwardNum": 5})");

    EXPECT_EQ(prizes[0].GenerateAward()->Count(), 70);
    EXPECT_EQ(prizes[1].GenerateAward()->Count(), 100);
    EXPECT_EQ(prizes[2].GenerateAward()->Count(), 4);
    // A negative AwardNum is raised to 1, while a row that names no goods yields no award at all,
    // even with an AwardNum of 5.
    EXPECT_EQ(prizes[3].GenerateAward()->Count(), 1);
    EXPECT_FALSE(prizes[4].GenerateAward());
}

} // namespace

} // namespace quorin
