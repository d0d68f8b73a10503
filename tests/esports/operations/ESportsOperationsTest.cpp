/*
 * Drives the wing's purchase, training and sponsor operations directly on the saved records, with
 * no taps or popups. A test writes its starting point into the records and the goods bag, runs one
 * operation, and reads back the result, the records, the goods left, the events heard and the
 * messages shown. The table tests run their cases against one save, so a pass has to put back
 * whatever the pass before it changed. Time moves through Skip while the game runs and through
 * Away across a quit, and the trainings, rests and sponsor waits are measured against it.
 */
#include "config/esports/TeamMemberCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/language/ToLanguage.h"
#include "core/math/Collections.h"
#include "core/text/Conversions.h"
#include "economy/goods/GoodsBagUtility.h"
#include "esports/operations/ESportsAreaLevelUpPurchaseOperation.h"
#include "esports/operations/ESportsMemberLevelUpPurchaseOperation.h"
#include "esports/operations/ESportsTrainOperations.h"
#include "esports/operations/NewSponsorController.h"
#include "esports/operations/UnlockESportsPurchaseOperation.h"
#include "save/GameDataManager.h"
#include "save/models/ESportsTeamMemberTrainModel.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/esports/ESportsUserData.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "save/time/TimeHelper.h"
#include "support/SavedGameTest.h"

#include <gmock/gmock.h>

namespace quorin {
namespace {

using enum ESportsAreaTypeEnum;
using testing::Contains;

constexpr const char* kZip = "esports_teamMember_1001";
constexpr const char* kMochi = "esports_teamMember_1002";

// The helpers hand out the live records by reference, so a test sees what an operation wrote
// without fetching the record again. Area and Member dereference the lookup at once and therefore
// need a type or id that has a record.
class ESportsOperationsTest : public SavedGameTest {
protected:
    // Sets the count outright instead of adding to it, so what an earlier case left over or spent
    // does not reach the next one.
    static void Own(const char* goods, std::int64_t count) {
        GoodsBagUtility::GetGoods(goods).Set(count, MathOperator::SetValue);
    }
    static std::int64_t Count(const char* goods) { return GoodsBagUtility::GetGoods(goods).GetGoodsCount(); }
    static ESportsUserDataArgs& Area(ESportsAreaTypeEnum type) {
        return *GameDataManager::ESportsUserData().FindDataByType(type);
    }
    static TeamMemberUserDataArgs& Member(const char* id) {
        return *GameDataManager::TeamMemberUserData().Find(id);
    }
    // Puts an area at a state and level without a purchase, so nothing is charged and no condition
    // is asked. The number at the end of the id is the state, with _0 for unbuilt, and the level
    // starts again at 1 in each state.
    static void Stand(ESportsAreaTypeEnum type, const std::string& id, int level) {
        Area(type).ID = id;
        Area(type).Level = level;
    }
    // The recorder holds the displayed words, not text ids, so the id is translated before the
    // search. This finds a message only if the language is the same as when it was shown. The list
    // grows through a test unless it is cleared.
    bool Shown(const std::string& id) const {
        return std::ranges::find(m_Messages->shown, ToLanguage(id)) != m_Messages->shown.end();
    }
};

// Both limits are inclusive: 500 goods_vip with exactly the price opens the wing and leaves 0
// coins, while one less of either refuses and takes nothing. With 5000 coins above the price, 5000
// remain.
TEST_F(ESportsOperationsTest, TheWingOpensOnceForMembersAndCoins) {
    struct Case {
        std::int64_t vip, coins;
        bool opens;
        std::int64_t coinsAfter;
    };
    // The price comes from the settings, so the coin cases follow a change of it. The 500 members
    // are written into the cases and have to be changed by hand with the configuration.
    const std::int64_t price = GameDataManager::GameSetting().UnlockESportsConsumeCoin;
    for (const Case& each : {Case{499, price, false, price}, Case{500, price - 1, false, price - 1},
                             Case{500, price, true, 0}, Case{900, price + 5000, true, 5000}}) {
        SCOPED_TRACE(each.vip);
        // Locks the wing again and returns both free areas to unbuilt. Without this the case after
        // a successful one would start from an open wing, and justUnlocked would be false.
        GameDataManager::ESportsUserData().SetIsUnlock(false);
        Stand(CoachArea, "area_Coach_0", 1);
        Stand(TeamMemberArea, "area_TeamMember_0", 1);
        Own("goods_vip", each.vip);
        Own("goods_gold", each.coins);
        // Listens anew in each pass, so the count covers this case alone: one event for the
        // coach's area and one for the members' area, or none on a refusal.
        const auto changed = Hear<OnESportsAreaChangedArgs>(MEventType::OnESportsAreaChanged);
        const ESportsUnlockResult result = TryUnlockESports();
        EXPECT_EQ(result.isUnlocked, each.opens);
        EXPECT_EQ(result.justUnlocked, each.opens);
        EXPECT_EQ(Count("goods_gold"), each.coinsAfter);
        EXPECT_EQ(Area(CoachArea).ID, each.opens ? "area_Coach_1" : "area_Coach_0");
        EXPECT_EQ(Area(TeamMemberArea).ID, each.opens ? "area_TeamMember_1" : "area_TeamMember_0");
        EXPECT_EQ(changed->size(), each.opens ? 2U : 0U);
    }
}

// A second tap, or any later call, must neither charge nor build the two free areas again.
TEST_F(ESportsOperationsTest, OnlyTheCallThatOpensTheWingBuildsItsFreeAreas) {
    Own("goods_vip", 600);
    Own("goods_gold", 50000);
    ASSERT_TRUE(TryUnlockESports().justUnlocked);
    // These are copies on purpose. Area returns the live record, and a reference to it would
    // change along with a second build and hide it from the comparisons below.
    const std::string coach = Area(CoachArea).ID;
    const int coachLevel = Area(CoachArea).Level;
    const std::string desks = Area(TeamMemberArea).ID;
    // The two flags part here: isUnlocked tells the state of the wing, justUnlocked whether this
    // very call opened it.
    const ESportsUnlockResult again = TryUnlockESports();
    EXPECT_TRUE(again.isUnlocked);
    EXPECT_FALSE(again.justUnlocked);
    EXPECT_FALSE(UnlockESportsPurchaseOperation().Purchase());
    // One price is gone after three attempts: two calls of TryUnlockESports and one Purchase.
    EXPECT_EQ(Count("goods_gold"), 50000 - GameDataManager::GameSetting().UnlockESportsConsumeCoin);
    EXPECT_EQ(Area(CoachArea).ID, coach);
    EXPECT_EQ(Area(CoachArea).Level, coachLevel);
    EXPECT_EQ(Area(TeamMemberArea).ID, desks);
}

// A climb within a state raises the level; from a state's last level the purchase moves to the
// next id and sets the level back to 1. A refusal must leave id, level, coins and crates as they
// were.
TEST_F(ESportsOperationsTest, AnAreaClimbsItsLevelsAndThenMovesToTheNextState) {
    struct Case {
        const char* id;
        int level;
        std::int64_t vip, coins, crates;
        bool training, ignoreCoins;
        bool result;
        const char* idAfter;
        int levelAfter;
        std::int64_t coinsAfter, cratesAfter;
        // Null means that the message is not checked, not that none may appear.
        const char* message;
    };
    // The costs are the differences between the columns. Leaving area_Replay_1 at level 5 turns
    // 20000 coins and 3 crates into 1000 and 1, so it costs 19000 coins and 2 crates. With
    // ignoreCoins the 10 coins stay and the 2 crates are still taken.
    const Case cases[] = {
        // Building: the unbuilt state's one row costs coins only.
        {"area_Replay_0", 1, 0, 3000, 0, false, false, true, "area_Replay_1", 1, 0, 0, "Msg_AreaLevelUpRank"},
        {"area_Replay_0", 1, 0, 2999, 0, false, false, false, "area_Replay_0", 1, 2999, 0, nullptr},
        // Within a state: the row's condition and coins.
        {"area_Replay_1", 1, 590, 5000, 0, false, false, true, "area_Replay_1", 2, 600, 0, "Msg_AreaLevelUp"},
        {"area_Replay_1", 1, 589, 5000, 0, false, false, false, "area_Replay_1", 1, 5000, 0, nullptr},
        // From the top of a state: its coins and the state's goods.
        {"area_Replay_1", 5, 2000, 20000, 3, false, false, true, "area_Replay_2", 1, 1000, 1,
         "Msg_AreaLevelUpRank"},
        {"area_Replay_1", 5, 2000, 20000, 1, false, false, false, "area_Replay_1", 5, 20000, 1, nullptr},
        // The advert stands in for the coins alone.
        {"area_Replay_1", 5, 2000, 10, 2, false, true, true, "area_Replay_2", 1, 10, 0,
         "Msg_AreaLevelUpRank"},
        // The top of the last state.
        {"area_Replay_2", 5, 9000, 999999, 0, false, false, false, "area_Replay_2", 5, 999999, 0,
         "Msg_AreaLevelUpMax"},
        // Nobody builds around a member who trains there.
        {"area_Replay_1", 1, 590, 5000, 0, true, false, false, "area_Replay_1", 1, 5000, 0,
         "UI_ESportsArea_LevelUp_IsUsing"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.id << " " << each.level << " " << each.coins);
        Stand(ReplayArea, each.id, each.level);
        Own("goods_vip", each.vip);
        Own("goods_gold", each.coins);
        Own("item3002", each.crates);
        // The target alone marks the area as in use; no end time is set here. It holds the name of
        // the area's type, and an empty string frees the member again.
        Member(kZip).TrainInfo.trainTargetType = each.training ? "ReplayArea" : "";
        // Several rows expect the same message, so one left from an earlier row would satisfy a
        // later check.
        m_Messages->shown.clear();
        ESportsAreaLevelUpPurchaseOperation step(ReplayArea, each.ignoreCoins);
        EXPECT_EQ(step.Purchase(), each.result);
        EXPECT_EQ(Area(ReplayArea).ID, each.idAfter);
        EXPECT_EQ(Area(ReplayArea).Level, each.levelAfter);
        EXPECT_EQ(Count("goods_gold"), each.coinsAfter);
        EXPECT_EQ(Count("item3002"), each.cratesAfter);
        if (each.message)
            EXPECT_TRUE(Shown(each.message)) << testing::PrintToString(m_Messages->shown);
    }
}

TEST_F(ESportsOperationsTest, AStateChangeTellsTheSceneAndTheBuildPopup) {
    Stand(ReplayArea, "area_Replay_0", 1);
    Own("goods_gold", 3000);
    const auto changed = Hear<OnESportsAreaChangedArgs>(MEventType::OnESportsAreaChanged);
    int replaced = 0;
    ESportsAreaLevelUpPurchaseOperation step(ReplayArea);
    // The lambda refers to the local counter, which is declared before the operation and so
    // outlives it.
    step.onReplaceArea = Callback<>::Unowned([&replaced] { ++replaced; });
    // Asked before the purchase, while the area still stands at the unbuilt state, whose single
    // row leads straight to a new state.
    EXPECT_TRUE(step.IsStateChange());
    ASSERT_TRUE(step.Purchase());
    ASSERT_EQ(changed->size(), 1U);
    EXPECT_EQ(changed->front().CurAreaID_, "area_Replay_1");
    EXPECT_EQ(replaced, 1);
}

// The cases hold the exact price, one experience short, one coin short, a rest still running, and
// the top level. The first spends both goods down to 0; the refusals take neither.
TEST_F(ESportsOperationsTest, AMemberLevelsUpForExperienceAndGoodsAndThenWaits) {
    const TeamMemberCfg& zip = *GameDataManager::TeamMemberCfgs().FindConfig(kZip);
    // Level 3 is the first whose leaving costs coins.
    const TeamMemberCfg_Lvs& third = *zip.FindLv(3);
    // The configuration keeps its figures as text, hence the conversion. The first needed goods of
    // this row are taken to be coins.
    const std::int64_t coinPrice = ToLong(third.NeedGoodsCount1);
    struct Case {
        int level;
        std::int64_t exp, coins;
        bool waiting;
        bool result;
        int levelAfter;
        std::int64_t expAfter, coinsAfter;
    };
    const std::int64_t need = ToLong(third.LevelNeedExp);
    const Case cases[] = {
        {3, need, coinPrice, false, true, 4, 0, 0},
        {3, need - 1, coinPrice, false, false, 3, need - 1, coinPrice},
        {3, need, coinPrice - 1, false, false, 3, need, coinPrice - 1},
        {3, need, coinPrice, true, false, 3, need, coinPrice},
        {zip.MaxLevel(), 999999, 999999, false, false, zip.MaxLevel(), 999999, 999999},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.level);
        TeamMemberUserDataArgs& member = Member(kZip);
        member.Level = each.level;
        // A waiting member gets a rest of 60 seconds with 30 to go. The zeros matter as much: the
        // first case levels up and starts a real rest, which would otherwise refuse the following
        // cases for the wrong reason.
        member.LevelUpInfo.CompleteTimestamp = each.waiting ? Now() + 30 : 0;
        member.LevelUpInfo.CDRecoverCycle = each.waiting ? 60 : 0;
        Own("goods_exp", each.exp);
        Own("goods_gold", each.coins);
        // Far more than needed, so that a refusal comes from what the case varies and not from a
        // member condition.
        Own("goods_vip", 99999);
        const auto levelled = Hear<OnESportsMemberLvUpArgs>(MEventType::OnESportsMemberLvUp);
        ESportsMemberLevelUpPurchaseOperation step(kZip);
        // This does not silence the message about a running rest, which the waiting case still
        // expects to be shown.
        step.showMessage = false;
        EXPECT_EQ(step.Purchase(), each.result);
        EXPECT_EQ(member.Level, each.levelAfter);
        EXPECT_EQ(Count("goods_exp"), each.expAfter);
        EXPECT_EQ(Count("goods_gold"), each.coinsAfter);
        EXPECT_EQ(levelled->size(), each.result ? 1U : 0U);
        if (each.result)
            EXPECT_GT(member.LevelUpInfo.GetCDTimeRemain(), 0);
        if (each.waiting)
            EXPECT_TRUE(Shown("Msg_TeamMember_LevelUp_CD"));
    }
}

TEST_F(ESportsOperationsTest, ARankRisesByTheStepsOfTheNextRowAndStopsAtTheTop) {
    const TeamMemberCfg& zip = *GameDataManager::TeamMemberCfgs().FindConfig(kZip);
    int rankLevel = 0;
    // The rise is written in the row of the level that is reached, so the search looks one row
    // ahead and stops at the first hit. If row 6 were the first with a RankUp above 0, rankLevel
    // would be 5.
    for (int level = 1; level < zip.MaxLevel() && !rankLevel; ++level)
        if (ToInt(zip.FindLv(level + 1)->RankUp) > 0)
            rankLevel = level;
    ASSERT_GT(rankLevel, 0) << "some level must raise the rank";
    // The second start is the top rank: the level still rises there, but the rank has nowhere to
    // go.
    for (const TeamMemberRankEnum from :
         {TeamMemberRankEnum::TheHeroicBronze, TeamMemberRankEnum::TheStrongestKing}) {
        TeamMemberUserDataArgs& member = Member(kZip);
        // The first pass raised the level and started a rest, so both are put back along with the
        // goods.
        member.Level = rankLevel;
        member.Rank = from;
        member.LevelUpInfo.CompleteTimestamp = 0;
        Own("goods_exp", 9999999);
        Own("goods_gold", 9999999);
        Own("goods_vip", 99999);
        for (const char* item : {"item3001", "item3002", "item3003"})
            Own(item, 99);
        ESportsMemberLevelUpPurchaseOperation step(kZip);
        step.showMessage = false;
        // True for the top rank as well: it tells that the next row carries a rise, not that the
        // rank will change.
        ASSERT_TRUE(step.IsRankUp());
        ASSERT_TRUE(step.Purchase());
        EXPECT_EQ(step.prevRank(), from);
        // The rank moves on by as many steps as the next row's RankUp says, and stays the same
        // from the top.
        EXPECT_EQ(step.newRank(), from == TeamMemberRankEnum::TheStrongestKing
                                      ? from
                                      : GetNextEnum(from, ToInt(zip.FindLv(rankLevel + 1)->RankUp)));
        EXPECT_EQ(member.Level, rankLevel + 1);
    }
}

// The advert waives the experience that is missing, and nothing else.
TEST_F(ESportsOperationsTest, TheAdvertLevelUpChargesEverythingButTheExperience) {
    const TeamMemberCfg_Lvs& third = *GameDataManager::TeamMemberCfgs().FindConfig(kZip)->FindLv(3);
    const std::int64_t coinPrice = ToLong(third.NeedGoodsCount1);
    // The coin sums below mean something only if the row's first goods are coins, so a change of
    // the configuration stops the test here.
    ASSERT_EQ(third.NeedGoodsID1, "goods_gold");
    Member(kZip).Level = 3;
    Own("goods_vip", 99999);
    // Five short of the need, so the ordinary conditions fail. The advert's purchase then takes
    // all the experience there is and ends at 0, not at -5, while the coins are charged in full
    // and leave 700.
    Own("goods_exp", ToLong(third.LevelNeedExp) - 5);
    Own("goods_gold", coinPrice + 700);
    ESportsMemberLevelUpPurchaseOperation step(kZip);
    EXPECT_FALSE(step.IsMeetConditions());
    ASSERT_TRUE(step.PurchaseWithAllExp());
    EXPECT_EQ(Member(kZip).Level, 4);
    EXPECT_EQ(Count("goods_gold"), 700);
    EXPECT_EQ(Count("goods_exp"), 0);

    // Without the goods the advert buys nothing.
    Member(kZip).LevelUpInfo.CompleteTimestamp = 0;
    // The level-up above ended at level 4 with a rest running. Both are undone so that the missing
    // coin is what refuses this attempt, which must keep the 3 experience too.
    Member(kZip).Level = 3;
    Own("goods_gold", coinPrice - 1);
    Own("goods_exp", 3);
    EXPECT_FALSE(ESportsMemberLevelUpPurchaseOperation(kZip).PurchaseWithAllExp());
    EXPECT_EQ(Member(kZip).Level, 3);
    EXPECT_EQ(Count("goods_gold"), coinPrice - 1);
    EXPECT_EQ(Count("goods_exp"), 3);
}

TEST_F(ESportsOperationsTest, ATrainingTakesTheAreasTimeAndPaysItsExperienceOnce) {
    // Level 2 of this state gives the figures used below: a training of 90 seconds that pays 50
    // experience.
    Stand(ReplayArea, "area_Replay_1", 2);
    Own("goods_exp", 0);
    const auto started = Hear<OnESportsMemberTrainStartArgs>(MEventType::OnESportsMemberTrainStart);
    const auto ended = Hear<OnESportsMemberTrainCompleteArgs>(MEventType::OnESportsMemberTrainComplete);
    ASSERT_TRUE(SetESportsMemberTrainOperation(kZip, ReplayArea).StartTrain());
    EXPECT_EQ(Member(kZip).TrainInfo.CompleteTimestamp - Now(), 90);
    EXPECT_EQ(ESportsTeamMemberTrainModel::GetUsingMemberID(ReplayArea), kZip);
    ASSERT_EQ(started->size(), 1U);

    // One area, one member; one member, one area.
    EXPECT_FALSE(SetESportsMemberTrainOperation(kMochi, ReplayArea).StartTrain());
    // The tactic area is built before Zip is refused there. Mochi's start in the same area two
    // checks later shows that the area was free and the refusal was about him.
    Stand(TacticArea, "area_Tactic_1", 1);
    EXPECT_FALSE(SetESportsMemberTrainOperation(kZip, TacticArea).StartTrain());
    EXPECT_FALSE(SetESportsMemberTrainOperation(kMochi, Nil).StartTrain());
    EXPECT_TRUE(SetESportsMemberTrainOperation(kMochi, TacticArea).StartTrain());

    // One second short of the 90, so the award cannot be claimed yet; the Skip(2) further down
    // brings it to 91.
    Skip(89);
    EXPECT_FALSE(GetESportsMemberTrainAwardsOperation(ReplayArea).ClaimAwards());
    // The area cannot change while its member waits for his award.
    Own("goods_vip", 9999);
    Own("goods_gold", 99999);
    EXPECT_FALSE(ESportsAreaLevelUpPurchaseOperation(ReplayArea).Purchase());
    Skip(2);
    EXPECT_FALSE(SetESportsMemberTrainOperation(kZip, PTArea).StartTrain());
    EXPECT_TRUE(GetESportsMemberTrainAwardsOperation(ReplayArea).ClaimAwards());
    EXPECT_EQ(Count("goods_exp"), 50);
    ASSERT_EQ(ended->size(), 1U);
    EXPECT_EQ(ended->front().expAwardsCount, 50);
    // The first claim released the area, so a second finds no member to pay for and adds nothing.
    EXPECT_FALSE(GetESportsMemberTrainAwardsOperation(ReplayArea).ClaimAwards());
    EXPECT_EQ(Count("goods_exp"), 50);
    EXPECT_TRUE(ESportsTeamMemberTrainModel::GetUsingMemberID(ReplayArea).empty());
}

// The end is inclusive: 90 seconds away is enough, 89 is not. Time away that has not been agreed
// on does not end a training, however long it was.
TEST_F(ESportsOperationsTest, ATrainingEndsWhileTheGameIsClosedOnlyByTrustedTime) {
    struct Case {
        const char* what;
        double away;
        Time time;
        bool claims;
    };
    for (const Case& c :
         {Case{"a second short", 89, Time::Trusted, false}, Case{"at its end", 90, Time::Trusted, true},
          Case{"three days", 3 * 86400, Time::Trusted, true},
          Case{"three days, time not agreed", 3 * 86400, Time::NotYetAgreed, false}}) {
        Stand(ReplayArea, "area_Replay_1", 2);
        ASSERT_TRUE(SetESportsMemberTrainOperation(kZip, ReplayArea).StartTrain()) << c.what;
        // Taken anew in each pass, as the passes before have already added 50 apiece.
        const std::int64_t exp = Count("goods_exp");
        Away(c.away, c.time);
        EXPECT_EQ(GetESportsMemberTrainAwardsOperation(ReplayArea).ClaimAwards(), c.claims) << c.what;
        // An early claim must pay nothing and keep the area taken. The pass then agrees on the
        // time, waits a full 90 seconds, which covers whatever was left, and claims. That claim is
        // also needed by the next pass, which sends Zip to the same area again.
        if (!c.claims) {
            EXPECT_EQ(Count("goods_exp"), exp) << c.what;
            EXPECT_FALSE(SetESportsMemberTrainOperation(kMochi, ReplayArea).StartTrain()) << c.what;
            AgreeOnTime();
            Skip(90);
            ASSERT_TRUE(GetESportsMemberTrainAwardsOperation(ReplayArea).ClaimAwards()) << c.what;
        }
        EXPECT_EQ(Count("goods_exp"), exp + 50) << c.what;
        EXPECT_FALSE(GetESportsMemberTrainAwardsOperation(ReplayArea).ClaimAwards())
            << c.what << ": paid once";
        EXPECT_TRUE(ESportsTeamMemberTrainModel::GetUsingMemberID(ReplayArea).empty()) << c.what;
    }
}

// The screen keeps a cap on the training it shows; a new training in a slower area must not inherit it.
TEST_F(ESportsOperationsTest, ANewTrainingForgetsTheCapOfTheLastOne) {
    Stand(ReplayArea, "area_Replay_2", 1);
    // Plants the cap that a shorter training would leave behind. Starting must reset it to 0 and
    // give the whole 210 seconds of area_Replay_2 instead of 60.
    Member(kZip).TrainInfo.lvMaxTime = 60;
    ASSERT_TRUE(SetESportsMemberTrainOperation(kZip, ReplayArea).StartTrain());
    EXPECT_EQ(Member(kZip).TrainInfo.lvMaxTime, 0);
    EXPECT_EQ(Member(kZip).TrainInfo.CompleteTimestamp - Now(), 210);
}

TEST_F(ESportsOperationsTest, SponsorsCountTheirFreeClaimsWaitsAndExclusiveTurns) {
    NewSponsorController& sponsors = NewSponsorController::Instance();
    // A fresh save has three free claims, and 0 turns to go means that the exclusive sponsor is
    // ready.
    EXPECT_EQ(NewSponsorController::GetCurrentFreeCount(), 3);
    EXPECT_EQ(NewSponsorController::GetSpSponsorNeedTimes(), 0);
    NewSponsorController::ReleaseFreeCount();
    EXPECT_EQ(NewSponsorController::GetCurrentFreeCount(), 2);
    // An ordinary claim starts the wait of 180 seconds and takes one turn off, even below zero: 0
    // becomes -1. The free count is separate and was lowered by ReleaseFreeCount.
    sponsors.SetSponsorClaimed(ESportsSponsorType::NormalSponsor);
    EXPECT_EQ(NewSponsorController::GetRecoverNextTimeRemain(), 180);
    EXPECT_EQ(NewSponsorController::GetSpSponsorNeedTimes(), -1);
    // During the wait an ordinary sponsor is refused, an exclusive one is not.
    EXPECT_FALSE(
        sponsors.SetClaimSponsor({DefaultGoods("goods_gold", 100)}, ESportsSponsorType::NormalSponsor));
    EXPECT_TRUE(Shown("Msg_Sponsor_CD"));
    // An exclusive claim sets the turns to 4 whatever they were; adding to the -1 would give 3.
    sponsors.SetSponsorClaimed(ESportsSponsorType::ExclusiveSponsor);
    EXPECT_EQ(NewSponsorController::GetSpSponsorNeedTimes(), 4);
    sponsors.ClearCD();
    EXPECT_EQ(NewSponsorController::GetRecoverNextTimeRemain(), 0);
    EXPECT_EQ(NewSponsorController::GetSponsorAwards(ESportsSponsorType::ExclusiveSponsor).size(), 3U);
}

TEST_F(ESportsOperationsTest, ANewDayGivesTheFreeSponsorsAfreshHoweverManyPassedAndKeepsTheExclusiveTurn) {
    struct Case {
        const char* what;
        // Seconds counted from the coming midnight; a negative value returns before it.
        std::int64_t afterMidnight;
        int free;
    };
    for (const Case& c : {Case{"a second before midnight", -1, 1}, Case{"the next day", 60, 3},
                          Case{"five days later", 4 * 86400 + 60, 3}}) {
        NewSponsorController& sponsors = NewSponsorController::Instance();
        // Drains what the previous pass left, so that the one added afterwards makes exactly 1.
        // After midnight the count is 3, not 4: the new day replaces the extra sponsor instead of
        // adding to it.
        while (NewSponsorController::GetCurrentFreeCount() > 0)
            NewSponsorController::ReleaseFreeCount();
        // A tournament's sponsor on top, and two ordinary ones since the last exclusive.
        NewSponsorController::AddFreeSponsorTimes();
        // The exclusive claim sets the turns to 4 and the two ordinary ones bring them to 2. The
        // wait is cleared in between, so the one that is checked belongs to the last claim.
        sponsors.SetSponsorClaimed(ESportsSponsorType::ExclusiveSponsor);
        sponsors.SetSponsorClaimed(ESportsSponsorType::NormalSponsor);
        sponsors.ClearCD();
        sponsors.SetSponsorClaimed(ESportsSponsorType::NormalSponsor);
        ASSERT_EQ(NewSponsorController::GetSpSponsorNeedTimes(), 2);
        // The time to midnight also decides how much of the wait is left. With midnight 100
        // seconds off, the first case is away 99 seconds and leaves 180 - 99 = 81, the second is
        // away 160 and leaves 20, and the third leaves 0.
        const std::int64_t toMidnight = TimeHelper::GetServerTime_Next24() - Now();
        Away(static_cast<double>(toMidnight + c.afterMidnight));
        EXPECT_EQ(NewSponsorController::GetCurrentFreeCount(), c.free) << c.what;
        EXPECT_EQ(NewSponsorController::GetSpSponsorNeedTimes(), 2) << c.what;
        // The wait after the last ordinary sponsor is kept by its end, across the quit.
        EXPECT_EQ(NewSponsorController::GetRecoverNextTimeRemain(),
                  std::max<std::int64_t>(0, 180 - toMidnight - c.afterMidnight))
            << c.what;
    }
}

// A tournament's free sponsor must survive a quit straight after it.
TEST_F(ESportsOperationsTest, AFreeSponsorThatATournamentEarnsIsSavedAtOnce) {
    const int before = NewSponsorController::GetCurrentFreeCount();
    NewSponsorController::AddFreeSponsorTimes();
    // Nothing between the gift and the quit asks for a save, so the count read from the record
    // afterwards shows that AddFreeSponsorTimes saw to it.
    Away(60);
    EXPECT_EQ(GameDataManager::DailyUserData().DailySponsor_.FreeTimesRemain_, before + 1);
}

TEST_F(ESportsOperationsTest, LevelsTrainingsAndSponsorsOutlastAQuit) {
    Stand(ReplayArea, "area_Replay_1", 3);
    Member(kMochi).Level = 4;
    ASSERT_TRUE(SetESportsMemberTrainOperation(kMochi, ReplayArea).StartTrain());
    NewSponsorController::Instance().SetSponsorClaimed(ESportsSponsorType::NormalSponsor);
    // An hour is long enough for the training to end. It is not claimed by itself: Mochi still
    // holds the area and her award waits.
    Away(3600);
    EXPECT_EQ(Area(ReplayArea).ID, "area_Replay_1");
    EXPECT_EQ(Area(ReplayArea).Level, 3);
    EXPECT_EQ(Member(kMochi).Level, 4);
    EXPECT_EQ(ESportsTeamMemberTrainModel::GetUsingMemberID(ReplayArea), kMochi);
    EXPECT_TRUE(ESportsTeamMemberTrainModel::GetIfAnyAwards(kMochi));
    EXPECT_EQ(NewSponsorController::GetSpSponsorNeedTimes(), -1);
}

} // namespace
} // namespace quorin
