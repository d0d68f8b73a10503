/*
 * Runs the tournament's purchase and claim operations against a saved game and checks what they
 * leave in the wallet, the match records and the announced events. A test enters through an
 * enrolment or practice purchase, wins stages through WinStage and reads the records back.
 * WinStage takes the current tournament from those same records, so one must be under way before
 * it is called. A stage won with trusted time, unless it completes the tournament, starts a
 * cooldown, which the tests end by zeroing its timestamp instead of waiting.
 */
#include "config/esports/ESportsMatchCfgs.h"
#include "core/events/EventArgs.h"
#include "economy/goods/GoodsBagUtility.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/controller/MOBAMatchResult.h"
#include "esports/moba/tournament/ESportsMOBAGameOperations.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "support/SavedGameTest.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

class TournamentRulesTest : public SavedGameTest {
protected:
    TournamentRulesTest() {
        Rows();
        // A round balance makes each price readable: entering "t" leaves 1000 - 100 = 900, a
        // practice of it 1000 - 50 = 950.
        GoodsBagUtility::Coin().Set(1000, MathOperator::SetValue);
    }

    /// Tournament "t" of three stages and "u" of one. A start of the game brings back the shipped rows.
    void Rows() {
        // The stages of "t" pay 5, 6 and 7 gold, all different, so the sum paid tells which stage
        // paid. Practice pays goods_exp, which leaves the coins alone and so shows up as a gain of
        // 0. "u" has no practice rows at all.
        SetRows<ESportsMatchCfgs>(R"(
            {"ID": "t", "EnrollNeedCoin": "100", "PracticeNeedCoin": "50", "Matches": [
                {"ID": "t", "MatchTimes": "1", "GoodsID1": "goods_gold", "GoodsCount1": "5", "EnemyCombat": 10},
                {"ID": "t", "MatchTimes": "2", "GoodsID1": "goods_gold", "GoodsCount1": "6", "EnemyCombat": 20},
                {"ID": "t", "MatchTimes": "3", "GoodsID1": "goods_gold", "GoodsCount1": "7", "EnemyCombat": 30}],
             "Practice": [{"ID": "t", "MayGetGoods": "goods_exp", "Weight": 1, "RandomCount": ["1", "2"],
                           "IsShow": 1, "AwardIndex": 1}]},
            {"ID": "u", "EnrollNeedCoin": "0", "Matches": [
                {"ID": "u", "MatchTimes": "1", "GoodsID1": "goods_gold", "GoodsCount1": "1", "EnemyCombat": 10}]})");
    }

    ESportsMatchUserData& Record() { return GameDataManager::ESportsMatchUserData(); }

    /// Wins the stage under way as the match's end does, and claims it.
    std::int64_t WinStage(bool getDouble = false) {
        MOBAController& controller = MOBAController::Instance();
        // A practice keeps its tournament in a field of its own, so the model must be given the ID
        // that belongs to the kind of run under way.
        controller.model().matchingID =
            Record().isPractice ? Record().PracticeMatcheID_ : Record().ExcutingMatcheID_;
        // The panel fixes what the stage pays before it shows it; without a window it only fixes it.
        MOBAMatchResult result(controller.model(), {});
        result.ShowResult({}, true);
        // The balance is read after the result is fixed and before the claim, so the difference
        // returned is what the claim alone paid.
        const std::int64_t before = GoodsBagUtility::Coin().GetGoodsCount();
        GetCurrentESportsMOBAGameAwardsOperation claim(result.TempAward(), result.TempPracticeAward(), true);
        claim.showMessage = false;
        EXPECT_TRUE(claim.ClaimAwards(getDouble));
        return GoodsBagUtility::Coin().GetGoodsCount() - before;
    }
};

TEST_F(TournamentRulesTest, EnteringCostsItsPriceOnceAndIsRefusedWhileATournamentRuns) {
    const auto entered = Hear<OnESportsMatchEnrollArgs>(MEventType::OnESportsMatchEnroll);
    EXPECT_TRUE(ESportsMOBAGameEnrollPurchaseOperation("t").Purchase());
    EXPECT_EQ(GoodsBagUtility::Coin().GetGoodsCount(), 900);
    EXPECT_EQ(Record().ExcutingMatcheID_, "t");
    EXPECT_EQ(Record().OrderTimes_, 1);

    // "u" costs nothing and 900 coins would cover the practice's 50, so neither refusal can come
    // from a lack of money: the run of "t" is the reason.
    EXPECT_FALSE(ESportsMOBAGameEnrollPurchaseOperation("u").Purchase());
    EXPECT_FALSE(ESportsMOBAGamePracticePurchaseOperation("t").Purchase());
    EXPECT_EQ(GoodsBagUtility::Coin().GetGoodsCount(), 900);
    EXPECT_EQ(Record().ExcutingMatcheID_, "t");
    // One event for three attempts: a refused entry announces nothing.
    ASSERT_EQ(entered->size(), 1u);
    EXPECT_EQ(entered->front().MatchID, "t");
    EXPECT_EQ(GameDataManager::DailyUserData().DailyESportsMatch_.TodayHasPlayTimes, 1);
}

TEST_F(TournamentRulesTest, StagesPayInTurnAndTheFinalCompletesWithAFreeSponsor) {
    const auto completed = Hear<OnESportsMatchCompleteArgs>(MEventType::OnESportsMatchComplete);
    // Only the change matters below, so the day's starting number is read instead of assumed.
    const int freeSponsors = GameDataManager::DailyUserData().DailySponsor_.FreeTimesRemain_;
    ASSERT_TRUE(ESportsMOBAGameEnrollPurchaseOperation("t").Purchase());

    EXPECT_EQ(WinStage(), 5);
    EXPECT_EQ(Record().OrderTimes_, 2);
    EXPECT_GT(Record().NextMatchCD_.GetCDTimeRemain(), 0);
    Record().NextMatchCD_.CompleteTimestamp = 0;
    // Stage 2 pays 6, doubled to 12.
    EXPECT_EQ(WinStage(true), 12) << "an advert doubles the stage's pay";
    Record().NextMatchCD_.CompleteTimestamp = 0;
    EXPECT_EQ(WinStage(), 7);

    EXPECT_FALSE(Record().IsMatching());
    EXPECT_TRUE(Record().MatchIsWin("t"));
    EXPECT_EQ(Record().NextMatchCD_.GetCDTimeRemain(), 0);
    EXPECT_EQ(GameDataManager::DailyUserData().DailySponsor_.FreeTimesRemain_, freeSponsors + 1);
    ASSERT_EQ(completed->size(), 3u);
    // Every stage won announces a completion, three in all; the flag tells the final from the
    // stage before it.
    EXPECT_FALSE((*completed)[1].IsCompleteAll);
    EXPECT_TRUE((*completed)[2].IsCompleteAll);
    EXPECT_EQ((*completed)[2].MatchID, "t");
}

TEST_F(TournamentRulesTest, AfterAnAbandonedRunTheStagesWonBeforePayPracticeDraws) {
    ASSERT_TRUE(ESportsMOBAGameEnrollPurchaseOperation("t").Purchase());
    WinStage();
    Record().NextMatchCD_.CompleteTimestamp = 0;
    WinStage();
    // The run is dropped after two stages, but the highest stage won stays at 2. In the next run
    // stages 1 and 2 are not above it and pay the practice draw; stage 3 is, and pays its 7 gold.
    Record().ResetMatch();
    Record().NextMatchCD_.CompleteTimestamp = 0;

    ASSERT_TRUE(ESportsMOBAGameEnrollPurchaseOperation("t").Purchase());
    EXPECT_EQ(Record().OrderTimes_, 1);
    EXPECT_EQ(WinStage(), 0) << "stage 1 pays a practice draw, no coins";
    Record().NextMatchCD_.CompleteTimestamp = 0;
    EXPECT_EQ(WinStage(), 0);
    Record().NextMatchCD_.CompleteTimestamp = 0;
    EXPECT_EQ(WinStage(), 7) << "stage 3 was never won and pays its own";
}

TEST_F(TournamentRulesTest, APracticeOfAWonTournamentPaysADrawAndLeavesTheRecordsAlone) {
    // The win is written straight into the records, so no entry price is taken and the practice is
    // the only thing paid for.
    Record().SetEnroll("t");
    Record().SetCompleteAllMatch();
    ASSERT_TRUE(ESportsMOBAGamePracticePurchaseOperation("t").Purchase());
    EXPECT_EQ(GoodsBagUtility::Coin().GetGoodsCount(), 950);
    // The stage is set afresh twenty times, which gives a pick that varies between calls many
    // chances to come out as 3, the final.
    for (int draw = 0; draw < 20; ++draw) {
        ASSERT_TRUE(ESportsMOBAGamePracticePurchaseOperation::SetPractice("t"));
        EXPECT_LT(Record().PracticeOrderTimes_, 3) << "a practice is never the final";
    }
    const std::int64_t exp = GoodsBagUtility::GetGoods("goods_exp").GetGoodsCount();
    EXPECT_EQ(WinStage(), 0);
    EXPECT_GT(GoodsBagUtility::GetGoods("goods_exp").GetGoodsCount(), exp);
    EXPECT_FALSE(Record().IsMatching());
    // The one completion is the one written at the start of the test; the practice adds none.
    EXPECT_EQ(Record().FindHistory("t")->CompleteTimes, 1);
}

TEST_F(TournamentRulesTest, ADoubledClaimDoublesOnlyWholeCounts) {
    // Counts are strings. "5" is whole and becomes "10", while "1.5" and "x" come back as they
    // were, with their goods and their order kept.
    const std::vector<DefaultAward> doubled = GetCurrentESportsMOBAGameAwardsOperation::Doubled(
        {DefaultAward("goods_gold", "5"), DefaultAward("goods_exp", "1.5"), DefaultAward("goods_chip", "x")});
    EXPECT_EQ(doubled[0].GetGoodsCount(), "10");
    EXPECT_EQ(doubled[1].GetGoodsCount(), "1.5");
    EXPECT_EQ(doubled[2].GetGoodsCount(), "x");
    EXPECT_EQ(doubled[1].GetGoodsID(), "goods_exp");
}

// Without trusted time a won stage pays and is announced, but the records stay at the stage.
TEST_F(TournamentRulesTest, WithoutTrustedTimeAWonStagePaysButTheTournamentStaysWhereItWas) {
    ASSERT_TRUE(ESportsMOBAGameEnrollPurchaseOperation("t").Purchase());
    Away(0, Time::NotYetAgreed);
    // The shipped rows are back after Away, so the test's own must be set again before a stage is
    // won.
    Rows();
    const auto completed = Hear<OnESportsMatchCompleteArgs>(MEventType::OnESportsMatchComplete);
    EXPECT_EQ(WinStage(), 5);
    EXPECT_EQ(Record().OrderTimes_, 1);
    EXPECT_EQ(Record().WinMaxIndex, 0);
    EXPECT_EQ(Record().NextMatchCD_.GetCDTimeRemain(), 0);
    EXPECT_EQ(completed->size(), 1u);

    AgreeOnTime();
    // The same stage is won a second time and pays its 5 again, since the first win moved nothing
    // on. With time agreed, the records now advance to stage 2.
    EXPECT_EQ(WinStage(), 5);
    EXPECT_EQ(Record().OrderTimes_, 2);
    EXPECT_EQ(Record().WinMaxIndex, 1);
}

// The highest stage won is the player's, not the tournament's: an abandoned run's stages also pay draws in
// the first stages of the next tournament entered, until a tournament is completed.
TEST_F(TournamentRulesTest, TheHighestStageWonCarriesOverToTheNextTournamentUntilOneIsCompleted) {
    ASSERT_TRUE(ESportsMOBAGameEnrollPurchaseOperation("t").Purchase());
    WinStage();
    Record().ResetMatch();
    ASSERT_EQ(Record().WinMaxIndex, 1);

    ASSERT_TRUE(ESportsMOBAGameEnrollPurchaseOperation("u").Purchase());
    Record().NextMatchCD_.CompleteTimestamp = 0;
    // The highest stage won is still 1 from "t", so stage 1 of "u" pays a draw instead of its 1
    // gold.
    EXPECT_EQ(WinStage(), 0) << "u's only stage pays u's draw, which is empty";
    EXPECT_TRUE(Record().MatchIsWin("u"));
    EXPECT_EQ(Record().WinMaxIndex, 0) << "a completed tournament starts the count again";

    ASSERT_TRUE(ESportsMOBAGameEnrollPurchaseOperation("t").Purchase());
    EXPECT_EQ(WinStage(), 5) << "t's first stage pays its own again";
}

} // namespace
} // namespace quorin
