/*
 * Checks how events feed daily missions, achievements and the tutorial chain, and that each of
 * them pays its reward once. The mission tests install small tables, start three observers,
 * broadcast actions and then compare claims with the saved records and the goods owned. Tables and
 * observers have to be set up again after a simulated quit, while the saved progress must carry
 * over by itself. The counter tests leave the missions out and attach a bare counter to one action
 * at a time, to see what it makes of a given series of events.
 */
#include "config/missions/AchievementCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/redpoint/RedPointManager.h"
#include "economy/goods/GoodsBagUtility.h"
#include "guide/missions/MissionAwardOperations.h"
#include "guide/missions/MissionHolders.h"
#include "guide/missions/MissionObsevers.h"
#include "guide/observers/GameObserverManager.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/esports/MOBAUserData.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/progress/AchievementUserData.h"
#include "save/records/progress/PcGameUserData.h"
#include "save/records/progress/TutorialMissionUserData.h"
#include "support/SavedGameTest.h"
#include "support/TableRows.h"

#include <functional>

namespace quorin {

namespace {

class MissionsTest : public SavedGameTest {
protected:
    // The order matters: the daily missions are generated from the rows, and the observers start
    // last, when there are missions to count for.
    MissionsTest() {
        SetMissionRows();
        GameDataManager::DailyUserData().DailyMission_.Dev_GenNewMissions();
        StartObservers();
    }

    // The goals "daily", "feat" and "first" are alike, three coffees for two of item1001, so that
    // one helper can test all three kinds. "all" needs one completed daily mission, and "last"
    // needs one item1001, which the reward of "first" already brings.
    static void SetMissionRows() {
        SetRows<DailyMissionCfgs>(R"(
            {"ID": "all", "ActionType": "CompleteDailyMission", "ActionValue": 1, "Awards": [{"GoodsID": "item1002", "GoodsCount": 1}]},
            {"ID": "daily", "ActionType": "SoldCoffee", "ActionValue": 3, "Awards": [{"GoodsID": "item1001", "GoodsCount": 2}]})");
        SetRows<AchievementCfgs>(R"(
            {"ID": "feat", "ActionType": "SoldCoffee", "ActionValue": "3", "Awards": [{"GoodsID": "item1001", "GoodsCount": 2}]})");
        SetRows<TutorialMissionCfgs>(R"(
            {"ID": "first", "Order": 1, "ActionType": "SoldCoffee", "Value2": "3", "Awards": [{"GoodsID": "item1001", "GoodsCount": 2}]},
            {"ID": "last", "Order": 2, "ActionType": "GetGoodse", "Value1": "item1001", "Value2": "1", "Awards": [{"GoodsID": "item1002", "GoodsCount": 1}]})");
    }

    static void StartObservers() {
        GameObserverManager& observers = GameObserverManager::Instance();
        observers.Register<DailyMissionObserver>(ObserverTurn::DailyMission);
        observers.Register<AchievementObserver>(ObserverTurn::Achievement);
        observers.Register<TutorialMissionObservers>(ObserverTurn::TutorialMission);
        observers.Init();
    }

    // Sets up rows and observers again in the constructor's order, but generates no new daily
    // missions. Doing so would replace the very progress that has to survive the quit.
    void QuitAndReturn() {
        Away(60);
        SetMissionRows();
        StartObservers();
    }

    static void SellCoffee(int cups) {
        for (int i = 0; i < cups; ++i)
            MEventCentre::Broadcast(MEventType::OnSoldCoffee, OnSoldCoffeeArgs{});
    }

    static std::int64_t Owned(const std::string& id) { return GoodsBagUtility::GetGoods(id).GetGoodsCount(); }

    // Only for an id that is among today's missions: FindMission gives null for another one, and
    // the result is dereferenced unchecked.
    static DailyMissionUserDatasArgs& Daily(std::string_view id) {
        return *GameDataManager::DailyUserData().DailyMission_.FindMission(id);
    }

    /// For the goal of three coffees, which pays two of item1001.
    void ExpectPaysOnceAcrossQuits(IGetAwardsOperation&& claim) {
        // Two coffees of three: the claim is refused both before and after the quit, and nothing
        // is paid.
        SellCoffee(2);
        EXPECT_FALSE(claim.ClaimAwards());
        QuitAndReturn();
        EXPECT_FALSE(claim.ClaimAwards());
        EXPECT_EQ(Owned("item1001"), 0);

        // The goal is reached only if the earlier coffees were kept over the quit: 2 + 1 = 3. The
        // second quit then checks that a finished but unclaimed mission can still be claimed.
        SellCoffee(1);
        QuitAndReturn();
        EXPECT_TRUE(claim.ClaimAwards());
        EXPECT_FALSE(claim.ClaimAwards());

        QuitAndReturn();
        // Enough to meet the goal a second time, should the quit have lost the fact that the
        // reward was claimed. The two of item1001 must not become four.
        SellCoffee(3);
        EXPECT_FALSE(claim.ClaimAwards());
        EXPECT_EQ(Owned("item1001"), 2);
    }
};

TEST_F(MissionsTest, ADailyMissionPaysOnceAcrossQuits) {
    ExpectPaysOnceAcrossQuits(GetDailyMissionAwardOperation("daily"));
    // The first message comes from the claim made too early and the last from the claim made after
    // payment, so the two refusals are told apart.
    EXPECT_EQ(m_Messages->shown.front(), "This mission is not finished yet");
    EXPECT_EQ(m_Messages->shown.back(), "You have already claimed this reward");
    // Completing "daily" is itself an action. It takes "all" to 1, which is its whole goal.
    EXPECT_EQ(Daily("all").ProgressValue, 1);
    EXPECT_TRUE(GetDailyMissionAwardOperation("all").ClaimAwards());
    EXPECT_FALSE(GetDailyMissionAwardOperation("not one of today's").ClaimAwards());
}

TEST_F(MissionsTest, AnAchievementPaysOnceAcrossQuits) {
    ExpectPaysOnceAcrossQuits(GetAchievementAwardsOperation("feat"));
    // Six coffees have been sold by now, three of them after the claim, and the progress still
    // stands at 3.
    EXPECT_EQ(GameDataManager::AchievementUserData().Find("feat")->ProgressValue, 3);
}

TEST_F(MissionsTest, AMissionOfTheChainPaysOnceAcrossQuits) {
    ExpectPaysOnceAcrossQuits(GetTutorialMissionAwardsOperation("first"));
    // "first" has order 1, so claiming it moves the chain on to the mission of order 2.
    EXPECT_EQ(GameDataManager::TutorialMissionUserData().CurrentMissionOrder, 2);
}

TEST_F(MissionsTest, TheChainCountsWhatIsDoneAlreadyAndEndsForGood) {
    SellCoffee(3);
    ASSERT_TRUE(GetTutorialMissionAwardsOperation("first").ClaimAwards());
    EXPECT_EQ(GameObserverManager::TutorialMission().GetActionType(), ActionConditionTypeEnum::GetGoodse);
    // No further action is needed: the claim just before paid two of item1001, and "last" asks for
    // one. The goods owned when the mission begins therefore have to count.
    EXPECT_TRUE(GetTutorialMissionAwardsOperation("last").ClaimAwards());

    QuitAndReturn();
    // The end of the chain has to be saved too. Otherwise "last" could be claimed again after the
    // quit and item1002 would go from 1 to 2.
    EXPECT_FALSE(GameDataManager::TutorialMissionUserData().HasMission());
    EXPECT_FALSE(GetTutorialMissionAwardsOperation("last").ClaimAwards());
    EXPECT_EQ(Owned("item1002"), 1);
}

TEST_F(MissionsTest, MidnightStartsTheDailyMissionsAfresh) {
    SellCoffee(3);
    // Lit by hand, so that the check after midnight proves that the mark was put out and not
    // merely never set.
    RedPointManager::Instance().Boradcast(RedPointGroup::MissionComplete, "daily", true);

    // A whole day passes midnight whatever the hour at the start. The two seconds run afterwards
    // give the game time to react to the new day.
    Skip(24 * 3600);
    RunSeconds(2);
    EXPECT_FALSE(GetDailyMissionAwardOperation("daily").ClaimAwards());
    EXPECT_FALSE(RedPointManager::Instance().IsHaveRedPointByGroup(RedPointGroup::MissionComplete));
    SellCoffee(1);
    // Yesterday's three coffees are gone from the count, so this one makes 1 and not 4.
    EXPECT_EQ(Daily("daily").ProgressValue, 1);
    // An achievement is not tied to the day: the three coffees sold before midnight still fulfil
    // it.
    EXPECT_TRUE(GetAchievementAwardsOperation("feat").ClaimAwards());
}

TEST_F(MissionsTest, AMissionThatIsNewAtMidnightCountsAtOnce) {
    // The coffee mission is for small cafes only, so the morning brings the other one in its place.
    SetRows<DailyMissionCfgs>(R"(
        {"ID": "all", "ActionType": "CompleteDailyMission", "ActionValue": 1},
        {"ID": "small", "UnlockConditionType": "needVIPRange", "UnlockConditionValue": ["0", "5"], "ActionType": "SoldCoffee", "ActionValue": 3},
        {"ID": "grown", "UnlockConditionType": "needVIP", "UnlockConditionValue": ["6"], "ActionType": "ReceivingCustomer", "ActionValue": 3})");
    GameDataManager::DailyUserData().DailyMission_.Dev_GenNewMissions();
    ASSERT_EQ(GameDataManager::DailyUserData().DailyMission_.FindMission("grown"), nullptr);
    // Takes the player out of the range 0 to 5 that "small" requires and up to the 6 that "grown"
    // requires, before the next day's missions are chosen.
    GoodsBagUtility::VIP().Add(6);

    Skip(24 * 3600);
    RunSeconds(2);
    ASSERT_EQ(GameDataManager::DailyUserData().DailyMission_.FindMission("small"), nullptr);
    // The observers are not started again here, so the counter for "grown" must have been set up
    // by the change of day itself.
    MEventCentre::Broadcast(MEventType::OnReceivingCustomer, OnReceivingCustomerArgs{});
    EXPECT_EQ(Daily("grown").ProgressValue, 1);
}

TEST_F(MissionsTest, ARestartDoesNotCountTwice) {
    // The first coffee falls between Clear and Init and must go uncounted, the second must count
    // once. A subscription left over from before Clear would push the three counts above 1.
    GameObserverManager::Instance().Clear();
    SellCoffee(1);
    GameObserverManager::Instance().Init();
    SellCoffee(1);
    EXPECT_EQ(Daily("daily").ProgressValue, 1);
    EXPECT_EQ(GameDataManager::AchievementUserData().Find("feat")->ProgressValue, 1);
    EXPECT_EQ(GameDataManager::TutorialMissionUserData().ActionProgress, 1);
}

/// A counter without a target, which shows all that an action feeds it.
class Tally final : public ActionCounter {
public:
    // The member initialiser has set total to 0 before this body runs, so a count that is reported
    // during InitObsever is kept.
    Tally(std::string action, std::string target) {
        AchievementCfg row;
        row.ActionType = std::move(action);
        row.ActionID = std::move(target);
        InitObsever(AchievementActionCondition(row));
    }
    // Unsubscribes while the object is still a whole Tally, as its overrides are out of reach once
    // this destructor has ended. Without it, events of later cases could arrive at a counter that
    // no longer exists.
    ~Tally() override { DisInit(); }

    void AdProgress(std::int64_t ad) override { total += ad; }
    // A counter may report either an increase or a full count. The count replaces the total where
    // AdProgress adds to it.
    void SetProgress(std::int64_t count) override { total = count; }

    std::int64_t total = 0;
};

// Gives back a function that broadcasts the records one by one, from left to right, under the same
// event. The records are captured by copy, so the function can be called long after this one has
// returned. They may differ in type.
template <class... Records>
std::function<void()> Raising(MEventType event, Records... records) {
    return [=] { (MEventCentre::Broadcast(event, records), ...); };
}

using ActionCounterTest = SavedGameTest;

TEST_F(ActionCounterTest, CountsItsOwnActionAndNoOther) {
    using Bag = OnBagGoodsItemCountChangedArgs;
    using Match = OnESportsMatchCompleteArgs;
    using Part = OnPCComponentLevelUpArgs;
    using Rank = OnVipGameTopArgs;
    // Gold rises from 100 to 250, which earns 150, and the fall back to 100 must not be
    // subtracted. The other goods rise from 1 to 8, a gain of 7.
    const auto bagChanges = Raising(MEventType::OnBagGoodsItemCountChanged, Bag{"goods_gold", 100, 250},
                                    Bag{"goods_gold", 250, 100}, Bag{"goods_vip", 1, 8});
    // Game1001 comes first once and within the top five twice, since 6 is just outside. Game1002
    // and Game1003 each come first once, the latter after a second place that must not count.
    const auto rankings =
        Raising(MEventType::VipGameRankingTop, Rank{"Game1001", 1}, Rank{"Game1001", 5}, Rank{"Game1001", 6},
                Rank{"Game1002", 1}, Rank{"Game1003", 2}, Rank{"Game1003", 1});
    const auto buy = [](const std::string& id) {
        GameDataManager::HallDecorationUserData().AddDec(id, false);
    };
    // The event carries no arguments, so the rank has to be in the record before it is broadcast.
    // With a target of 10, rank 11 misses and rank 10 just fits.
    const auto rankAt = [](int rank) {
        GameDataManager::MOBAUserData().bestRanking = rank;
        MEventCentre::Broadcast(MEventType::OnMOBALadderComplete_NoArgs);
    };
    const auto buyGame = [] {
        GameDataManager::PcGameUserData().BuyItem("pcgame_1003");
        GameDataManager::PcGameUserData().BuyLevelUp("pcgame_1003");
        MEventCentre::Broadcast(MEventType::OnPurchaseGameLvUp, OnPurchaseGameLvUpArgs{"pcgame_1003"});
    };
    const struct {
        std::string action;
        std::string target;
        std::function<void()> play;
        std::int64_t total;
    } cases[] = {
        {"EarnGold", "", bagChanges, 150},
        {"2003", "", bagChanges, 7},
        {"GetGoodse", "goods_vip", bagChanges, 1},
        {"ReceivingCustomer", "",
         Raising(MEventType::OnReceivingCustomer, OnReceivingCustomerArgs{}, OnLevelUpSucArgs{}), 1},
        {"GetChampion", "a",
         Raising(MEventType::OnESportsMatchComplete, Match{"a", true}, Match{"a", false}, Match{"b", true}),
         1},
        {"PurchaseHardware", "GPU",
         Raising(MEventType::OnPCComponentLevelUp, Part{"", PCComponentTypeEnum::GPU, 4},
                 Part{"", PCComponentTypeEnum::CPU, 9}),
         4},
        {"GetVipGameTop", "Game1001", rankings, 1},
        {"GetVipGameTop5", "Game1001", rankings, 2},
        // These two name their game themselves: the row's target does not choose another.
        {"GetVipGame1002Top", "Game1001", rankings, 1},
        {"GetVipGame1003Top", "", rankings, 1},
        {"PurchaseGame", "pcgame_1003", buyGame, 2},
        {"BuyAllMidAutumn", "Dec_Desk1_1001,Dec_PC1_1001",
         [&] { buy("Dec_Desk1_1001"), buy("Dec_PC1_1001"); }, 1},
        {"PurchaseDec", "Dec_PC1_1001", [&] { buy("Dec_Desk2_1001"); }, 1},
        {"LadderRankGreater", "10", [&] { rankAt(11), rankAt(10); }, 1},
    };
    // The cases share one saved game and run in order. PurchaseDec relies on that: it buys a
    // different decoration, while its own target was bought in the case before.
    for (const auto& test : cases) {
        // Lives for one pass of the loop, so each case starts from 0 and hears only its own
        // events.
        const Tally tally(test.action, test.target);
        test.play();
        EXPECT_EQ(tally.total, test.total) << test.action;
    }
}

TEST_F(ActionCounterTest, AnObserverSubscribesOnceInItsLife) {
    const AchievementCfg& row =
        SetRows<AchievementCfgs>(R"({"ID": "feat", "ActionType": "SoldCoffee", "ActionValue": "9"})")
            .DesList()
            .front();
    AchievementObseverSimple observer(row);
    observer.Init();
    // One coffee after two calls of Init must give 1, not 2.
    observer.Init();
    MEventCentre::Broadcast(MEventType::OnSoldCoffee, OnSoldCoffeeArgs{});
    // A holder that wants it counting again builds a new one.
    observer.DisInit();
    observer.Init();
    // Init after DisInit does not subscribe again, so this second coffee leaves the progress at 1.
    MEventCentre::Broadcast(MEventType::OnSoldCoffee, OnSoldCoffeeArgs{});
    EXPECT_EQ(GameDataManager::AchievementUserData().Find("feat")->ProgressValue, 1);
}

TEST_F(ActionCounterTest, ReportsAnActionThatItCannotCount) {
    // Differs from "EarnGold" only in its capitals, which shows that names are matched by case.
    // The expected message reports an error in converting the ActionType.
    const Tally misspelt("earngold", "");
    EXPECT_EQ(m_Log->Take("在转化 ActionType 时遇到错误"), 1);
    // "Nil" converts without that error but has no counter, and "OpenFlagship" is given a target
    // that it does not know. Both end in the same message, that there is no matching action
    // condition, hence the 2.
    const Tally uncounted("Nil", "");
    const Tally nowhere("OpenFlagship", "Atlantis");
    EXPECT_EQ(m_Log->Take("没有对应的行为条件"), 2);
}

} // namespace

} // namespace quorin
