#include "characters/staff/HallStaffLevelUpPurchaseOperation.h"
#include "config/esports/ESportsMatchCfgs.h"
#include "config/esports/TeamMemberCfgs.h"
#include "config/people/StaffCfgs.h"
#include "config/settings/GameSettings.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/text/Conversions.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/base/Format.h"
#include "esports/operations/NewSponsorController.h"
#include "playtest/Autoplayer.h"
#include "playtest/Census.h"
#include "playtest/ChainPlayer.h"
#include "playtest/EnterGame.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/esports/ESportsUserData.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/people/StaffUserData.h"
#include "save/records/progress/TutorialMissionUserData.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchUserData_City.h"
#include "save/records/vip/VipRoomUserData.h"
#include "subbranch/rules/Subbranch.h"
#include "subbranch/rules/SubbranchHp.h"
#include "subbranch/screens/ToTheFlagship.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace quorin {
namespace {

bool IsLong() {
    return std::getenv("QUORIN_LONG_TESTS") != nullptr;
}

class AutoplayTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    AutoplayTest() { Options().game.app.seed = GetParam(); }

    void SetUp() override {
        GameTest::SetUp();
        EnterGameAsNewcomer(*this);
    }
};

/// The first minutes by default; the first two hours, with all their milestones, in the long form.
TEST_P(AutoplayTest, ANewcomerReachesTheMilestonesInTime) {
    constexpr double kMinute = 60;
    Autoplayer player(*this);
    player.Play((IsLong() ? 120 : 7) * kMinute);
    const Autoplayer::Milestones& reached = player.Reached();

    EXPECT_FALSE(reached.hasStalled);
    EXPECT_LE(reached.longestWait, 5 * kMinute);
    EXPECT_GE(reached.groupsStanding, 2);
    EXPECT_GE(reached.purchases, 6);
    if (!IsLong())
        return;
    ASSERT_TRUE(reached.firstStaff);
    EXPECT_LE(*reached.firstStaff, 10 * kMinute);
    ASSERT_TRUE(reached.upgradesSeen);
    EXPECT_LE(*reached.upgradesSeen, 30 * kMinute);
    ASSERT_TRUE(reached.allGroupsStand);
    EXPECT_GE(*reached.allGroupsStand, 45 * kMinute);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayTest, testing::Values(1, 2));

class AutoplayLinesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        EnterGameAsNewcomer(*this);
    }
};

/// A script's `autoplay` lines are one player's stretches, as a census taken between them needs: a later line
/// goes on counting from the first.
TEST_F(AutoplayLinesTest, ALaterLineGoesOnWithTheSamePlayer) {
    const auto purchases = [](const std::string& printed) {
        std::smatch match;
        return std::regex_search(printed, match, std::regex("autoplay: ([0-9]+) purchases"))
                   ? std::stoi(match[1])
                   : -1;
    };
    const int first = purchases(Play("autoplay 240"));
    const int second = purchases(Play("autoplay 30"));
    EXPECT_GT(first, 0);
    EXPECT_GE(second, first) << "the second line counted only its own purchases";
}

class BeyondTheHallTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        EnterGameAsNewcomer(*this);
    }
};

/// With the members and the coins that the team base's lock asks for, the player opens it by taps, builds
/// on it and takes a free sponsor; in the long form he also plays the first tournament's stages once the team
/// matches their rivals.
TEST_F(BeyondTheHallTest, ThePlayerOpensTheWingAndPlaysItsTournament) {
    constexpr double kMinute = 60;
    Play("give goods_vip 500\ngive goods_gold 60000");
    const auto printed = std::make_shared<std::ostringstream>();
    Options().out = printed;
    Autoplayer player(*this);
    player.Play((IsLong() ? 20 : 6) * kMinute);
    const WingPlayer::Milestones& reached = player.ReachedBeyondHall();
    // Each purchase that the longest wait counts has its line.
    const std::string lines = printed->str();
    int purchaseLines = 0;
    for (auto at = lines.find("purchase beyond the hall "); at != std::string::npos;
         at = lines.find("purchase beyond the hall ", at + 1))
        ++purchaseLines;
    EXPECT_EQ(purchaseLines, reached.purchases);

    ASSERT_TRUE(reached.wingOpen);
    EXPECT_LE(*reached.wingOpen, 5 * kMinute);
    EXPECT_GE(reached.purchases, 2);
    EXPECT_GE(reached.sponsors, 1) << "a free sponsor waits from the start";
    EXPECT_LT(NewSponsorController::GetCurrentFreeCount(), GameDataManager::GameSetting().FreeSponsorPerDay);
    if (!IsLong())
        return;
    EXPECT_GE(reached.stagesPlayed, 1);
    EXPECT_GE(reached.stagesWon, 1);
    EXPECT_LE(player.Reached().longestWait, 10 * kMinute);
}

struct LeftOnAScreen {
    const char* name;
    const char* script;
};

class WayHomeTest : public GameTest, public testing::WithParamInterface<LeftOnAScreen> {};

/// Left where a wing's screen lies over the hall, the player plays on there or finds his way back to the
/// hall, and goes on buying.
TEST_P(WayHomeTest, ThePlayerGoesOnFromAWingsScreen) {
    Play(GetParam().script);
    Play("give goods_gold 5000");
    Autoplayer player(*this);
    player.Play(180);

    EXPECT_GE(player.Reached().purchases, 1);
    EXPECT_FALSE(Autoplayer::IsInChain());
}

constexpr const char* kVipRoomOpen = R"(enter
won match_1003
give goods_gold 20000
tap Btn_ZoneRight
until Btn_UnlockVipRoom
wait 2
tap Btn_UnlockVipRoom
gone Btn_UnlockVipRoom
follow
dismiss
)";

const std::string kRivalsMap = kToTheFlagship + "tap Btn_Rivals\nuntil Window_SubbranchEnemyStoreMapView\n";
const std::string kArcadeRound = std::string(kVipRoomOpen) +
                                 "tap Btn_VipChallengeGame\nuntil Pop_VipRoomStartGame\ntap StartGameButton\n"
                                 "until MiniGameCommonStartIntro\n";

/// Shards of a manager whom the player has, waiting to be collected: the popup has no close button.
const std::string kNewShards =
    kToTheFlagship + "shards itemShopMgr3001 1\nuntil StackPop_SubbranchNewShopManagerUnlock\nwait 4\n"
                     "tap Backdrop\nwait 1\n"
                     "shards itemShopMgr3001 1\nuntil StackPop_SubbranchNewShopManagerUnlock\nwait 4\n";

INSTANTIATE_TEST_SUITE_P(Screens, WayHomeTest,
                         testing::Values(LeftOnAScreen{"Flagship", kToTheFlagship.c_str()},
                                         LeftOnAScreen{"RivalsMap", kRivalsMap.c_str()},
                                         LeftOnAScreen{"ArcadeRound", kArcadeRound.c_str()},
                                         LeftOnAScreen{"NewShards", kNewShards.c_str()}),
                         [](const auto& info) { return std::string(info.param.name); });

/// With shards and diamonds in hand, the player raises his manager on his next visit to the chain, takes the
/// day's free hires, and beats the first rival with them.
class ChainPlayerTest : public GameTest {};

TEST_F(ChainPlayerTest, ThePlayerRaisesAndHiresManagersAndBeatsARival) {
    Play(kToTheFlagship + "shards itemShopMgr3001 1\nuntil StackPop_SubbranchNewShopManagerUnlock/Hint\n"
                          "tap StackPop_SubbranchNewShopManagerUnlock/Hint\nwait 1\ndismiss\n"
                          "give itemShopMgr3001 5\ngive goods_diamond 5000\n");
    Autoplayer player(*this);
    player.Play(400);

    const auto& managers = GameDataManager::SubbranchShopManagerUserData().mgrs;
    ASSERT_FALSE(managers.empty());
    EXPECT_GE(managers.front().level, 4) << "five shards raise the first manager three levels";
    EXPECT_GE(managers.size(), 2u) << "the day's free hires";
    EXPECT_GE(Subbranch::GetEnemyStoreHasBuyCount(SubbranchCityOrderInMapEnum::ChengDu), 1);
}

/// The chain's line names the rival store that the player stands before, and the rounds of its duel that his
/// line-up should win.
TEST_F(ChainPlayerTest, TheChainsLineNamesTheRivalThatWaits) {
    Play(kToTheFlagship + "beaten ChengDu 13\n");
    const auto printed = std::make_shared<std::ostringstream>();
    Options().out = printed;
    Autoplayer player(*this);
    player.Play(200);
    const std::string lines = printed->str();
    // He takes the day's free hires first, and then finds his line-up short of the duel's five rounds.
    EXPECT_THAT(lines, testing::ContainsRegex("13 rivals bought, [0-9]+ managers at [0-9]+ levels; rival 14 "
                                              "waits, [0-2][.][0-9] of its 5 rounds in reach\n"));
}

/// With every rival of Chengdu his, the player buys Xi'an's flagship once his diamonds cover it. The city
/// opens on the map with Chengdu's last rival, before its flagship is bought: only the flagship makes it his
/// second city.
TEST_F(ChainPlayerTest, ThePlayerBuysTheNextCitysFlagshipOnceEveryRivalIsHis) {
    constexpr auto kXiAn = SubbranchCityOrderInMapEnum::XiAn;
    Play(kToTheFlagship + "rivals ChengDu\ntap Btn_Map\nuntil SubbranchMapView\nwait 3\ndismiss\n");
    const SubbranchUserData_City* xiAn = Subbranch::GetCityUserData(kXiAn);
    ASSERT_NE(xiAn, nullptr) << "Xi'an stands open on the map";
    ASSERT_FALSE(xiAn->hasBuyFlagShip);
    Play(Format("give goods_diamond {0}\n", Subbranch::GetCityConfig(kXiAn)->UnlockPrice));
    const auto printed = std::make_shared<std::ostringstream>();
    Options().out = printed;
    Autoplayer player(*this);
    player.Play(400);

    EXPECT_TRUE(Subbranch::GetCityUserData(kXiAn)->hasBuyFlagShip);
    EXPECT_THAT(printed->str(), testing::HasSubstr("second city open"));
}

/// The visit on which the player buys a city's last rival store opens the next city on the map: with his
/// diamonds covering its flagship too, he buys it on that visit, not on the next one.
TEST_F(ChainPlayerTest, ThePlayerBuysTheNextCitysFlagshipOnTheVisitThatBuysTheLastRival) {
    constexpr auto kChengDu = SubbranchCityOrderInMapEnum::ChengDu;
    constexpr auto kXiAn = SubbranchCityOrderInMapEnum::XiAn;
    Play(kToTheFlagship);
    const auto& stores = Subbranch::GetCityConfig(kChengDu)->EnemyCfgs;
    Play(Format("beaten ChengDu {0}\n", stores.size() - 1));
    // The last store asks for a level of the first floor.
    SubbranchUserData_City_Storefront* floor = Subbranch::GetCityStorefrontUserData(kChengDu, 0);
    ASSERT_NE(floor, nullptr);
    floor->level = ToInt(stores.back().CondValue2.back(), 0);
    Subbranch::GetCityUserData(kChengDu)->beatEnemys.push_back(
        {.State = EnemyStoreState::NeedBuy, .PKID = stores.back().PKID, .hasBuy = false});
    Play(Format("give goods_diamond {0}\n",
                stores.back().Price + Subbranch::GetCityConfig(kXiAn)->UnlockPrice));
    Autoplayer player(*this);
    // Less than the time between two visits.
    player.Play(150);

    EXPECT_EQ(Subbranch::GetEnemyStoreHasBuyCount(kChengDu), std::ssize(stores));
    const SubbranchUserData_City* xiAn = Subbranch::GetCityUserData(kXiAn);
    ASSERT_NE(xiAn, nullptr);
    EXPECT_TRUE(xiAn->hasBuyFlagShip);
}

/// When the player starts the talent fair: a line-up that beats its rivals at the worst draw, or all its
/// attempts full, so that the next attempt to come back is not lost, counting those that came back since he
/// last looked; never without an attempt, the stamina or managers enough for its rivals.
TEST_F(ChainPlayerTest, ThePlayerPlaysTheFairWhenHisManagersWinOrEveryAttemptWaits) {
    constexpr auto kCity = SubbranchCityOrderInMapEnum::ChengDu;
    // The fair's rivals stand for the fourth store, two of them.
    Play(kToTheFlagship + "beaten ChengDu 4\n");
    SubbranchUserData_City& city = *Subbranch::GetCityUserData(kCity);
    const int attempts = static_cast<int>(city.GetRecoverMax());
    const int stamina = SubbranchHp::Count();
    ASSERT_GE(attempts, 2);
    const auto hire = [this](const char* id) {
        Play(Format("shards {0} 1\nuntil StackPop_SubbranchNewShopManagerUnlock/Hint\n"
                    "tap StackPop_SubbranchNewShopManagerUnlock/Hint\nwait 1\ndismiss\n",
                    id));
    };
    struct Case {
        const char* what;
        std::vector<const char*> hired;
        int attempts;
        bool isStaminaShort;
        bool plays;
        /// Refill cycles since the count was last brought up to date.
        int cyclesAgo = 0;
    };
    const Case cases[] = {
        {"one manager against two rivals, every attempt full", {"itemShopMgr3001"}, attempts, false, false},
        {"two weak managers, an attempt still to come back", {"itemShopMgr3002"}, attempts - 1, false, false},
        {"two weak managers, every attempt full", {}, attempts, false, true},
        {"every attempt full, the stamina short", {}, attempts, true, false},
        // Two strong managers, who beat the second store's line-up however it is shifted.
        {"a line-up that wins at the worst draw, one attempt left",
         {"itemShopMgr3008", "itemShopMgr3011"},
         1,
         false,
         true},
        {"no attempt left", {}, 0, false, false},
        {"every attempt back since he last looked", {}, 0, false, true, attempts},
    };
    const std::int64_t now = GameDataManager::GetServerTimeStamp().value_or(0);
    ASSERT_GT(now, 0);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        for (const char* shards : each.hired)
            hire(shards);
        city.PkSurplusNum = each.attempts;
        city.lastRecoverTimestamp = now - static_cast<std::int64_t>(each.cyclesAgo * city.GetRecoverCycle());
        SubbranchHp::Release(static_cast<float>(SubbranchHp::Count()));
        SubbranchHp::Add(static_cast<float>(each.isStaminaShort ? 1 : std::max(stamina, 10)));
        EXPECT_EQ(ChainPlayer::WouldPlayFair(kCity), each.plays);
    }
}

/// What the player puts aside for the team: the coins of the level-up that the next stage waits on, and the
/// entry fee of a tournament that the team can play, beside the VIP room's price.
class TeamSavingsTest : public GameTest {};

TEST_F(TeamSavingsTest, ThePlayerKeepsTheCoinsThatTheTeamsNextStepWaitsOn) {
    Play("enter");
    GameDataManager::ESportsUserData().SetIsUnlock(true);
    const TeamMemberCfg_Lvs& member = *GameDataManager::TeamMemberCfgs().DesList().front().FindLv(3);
    const double levelUp = std::stod(member.NeedGoodsCount1);
    const double entryFee =
        std::stod(GameDataManager::ESportsMatchCfgs().FindConfig("match_1004")->EnrollNeedCoin);
    const double vipRoom = GameDataManager::GameSetting().UnlockVIPRoom;
    struct Case {
        const char* what;
        int level;
        std::vector<const char*> won;
        bool isVipRoomOpen;
        std::int64_t exp;
        double keep;
    };
    const Case cases[] = {
        {"the rank's level-up, which the provincial cup's first stage waits on",
         3,
         {"match_1001", "match_1002"},
         true,
         5000,
         levelUp},
        {"nothing while the experience for it is still to be trained",
         3,
         {"match_1001", "match_1002"},
         true,
         10,
         0},
        {"nothing for a level-up that experience alone pays", 4, {"match_1001", "match_1002"}, true, 5000, 0},
        {"the national cup's entry fee, the team being as strong as its first rival",
         6,
         {"match_1001", "match_1002", "match_1003"},
         true,
         5000,
         entryFee},
        {"the entry fee beside the VIP room's price",
         6,
         {"match_1001", "match_1002", "match_1003"},
         false,
         5000,
         entryFee + vipRoom},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Play(Format("squad {0}", each.level));
        ESportsMatchUserData& matches = GameDataManager::ESportsMatchUserData();
        matches.MatchHistoryDic_.clear();
        for (const char* tournament : each.won)
            Play(Format("won {0}", tournament));
        GameDataManager::VipRoomUserData().IsUnlock = each.isVipRoomOpen;
        GoodsBagUtility::Exp().Set(each.exp, MathOperator::SetValue);
        EXPECT_EQ(WingPlayer::CoinsToKeep(), each.keep);
    }
}

/// What the player saves for in the hall once its six PC groups stand: the purchase that the present mission
/// asks for, once nothing but coins stands in its way, before the cheaper things that he would otherwise buy
/// first.
class MissionSavingsTest : public GameTest {
protected:
    void AtMission(int order) {
        TutorialMissionUserData& chain = GameDataManager::TutorialMissionUserData();
        // Moved on to it, as a claim does, so that the mission's card and its watchers follow.
        chain.SetCurrentMissionOrder(order - 1);
        chain.NextMission();
    }
    /// Desk and PC of the groups up to this one in place.
    static void StandGroups(int last) {
        HallDecorationUserData& owned = GameDataManager::HallDecorationUserData();
        for (int group = 1; group <= last; ++group)
            for (const char* part : {"Desk", "PC"}) {
                const std::string id = Format("Dec_{0}{1}_1001", part, group);
                owned.AddDec(id, false);
                owned.UseDecoration(id);
            }
    }
};

constexpr int kHireTheSalesperson = 44;
constexpr const char* kSalesperson = "staff_1004";

TEST_F(MissionSavingsTest, ThePlayerKeepsTheCoinsOfTheMissionsPurchase) {
    Play("enter");
    const auto& hire = GameDataManager::StaffCfgs().FindConfig(kSalesperson)->StaffLVs.front();
    AtMission(kHireTheSalesperson);
    GoodsBagUtility::VIP().Set(hire.LevelUpNeedMembers - 1, MathOperator::SetValue);
    EXPECT_FALSE(Autoplayer::FindMissionPurchase()) << "nothing while members are lacking";

    GoodsBagUtility::VIP().Set(hire.LevelUpNeedMembers, MathOperator::SetValue);
    StandGroups(5);
    EXPECT_FALSE(Autoplayer::FindMissionPurchase()) << "nothing while a PC group is still to stand";

    StandGroups(6);
    const std::optional<Autoplayer::MissionPurchase> asked = Autoplayer::FindMissionPurchase();
    ASSERT_TRUE(asked) << "the hire, with the members that it asks for, even while coins are lacking";
    EXPECT_EQ(asked->id, kSalesperson);
    EXPECT_EQ(asked->coins, hire.LevelUpConsumeCoins);

    GoodsBagUtility::Coin().Set(hire.LevelUpConsumeCoins, MathOperator::SetValue);
    HallStaffLevelUpPurchaseOperation step(kSalesperson);
    step.showMessage = false;
    ASSERT_TRUE(step.Purchase());
    AtMission(kHireTheSalesperson);
    EXPECT_FALSE(Autoplayer::FindMissionPurchase()) << "nothing once he is hired";
}

class CensusTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        EnterGameAsNewcomer(*this);
    }
};

/// Counted at even steps of play: whatever the second half holds at most, the first half came near it.
TEST_F(CensusTest, TheGameLevelsOffOverHoursOfPlay) {
    const double step = IsLong() ? 600 : 35;
    constexpr int kSteps = 12;
    Autoplayer player(*this);
    // Each PC group and each hand that the cafe gains brings a crowd of its own, so counting starts after
    // that growth: the second group and the first hand come within 7 minutes, the sixth group within 90.
    player.Play((IsLong() ? 90 : 7) * 60);
    std::vector<Census> counts;
    for (int at = 0; at < kSteps; ++at) {
        player.Play(step);
        counts.push_back(Census::Take());
    }
    const auto half = counts.begin() + kSteps / 2;
    const auto most = [](auto begin, auto end, std::size_t Census::* field) {
        return std::ranges::max(std::ranges::subrange(begin, end), {}, field).*field;
    };
    const std::pair<const char*, std::size_t Census::*> fields[] = {
        {"nodes", &Census::nodes},
        {"timers", &Census::timers},
        {"routines", &Census::routines},
        {"listeners", &Census::listeners},
        {"signal listeners", &Census::signalListeners},
    };
    for (const auto& [name, field] : fields) {
        const std::size_t early = most(counts.begin(), half, field);
        const std::size_t late = most(half, counts.end(), field);
        // Room for a few more customers in the fuller cafe, but not for steady growth.
        EXPECT_LE(late, early + early / 5 + 10) << name << " grew from " << early << " to " << late;
    }
}

} // namespace
} // namespace quorin
