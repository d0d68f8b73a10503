/*
 * Exercises the ladder around its matches: the season's end and its bonus, the top ten, the
 * offers, attacks made while the player is away, daily tries, restored saves and statistics. Most
 * tests follow one path: Season() writes a running season straight into the saved record, a call
 * on MOBAModel or MOBAOfflineController changes it, and the record is read back. The record, the
 * model's observable values and the config tables are shared state, so a test that depends on the
 * model's own rank sets it separately. Time moves by Skip while the game runs and by Away while it
 * is closed. Opponents are drawn at random, so tests about draws repeat them and check bounds, not
 * exact results.
 */
#include "config/moba/NewMOBALadderEnemyCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/time/GetServerTime.h"
#include "economy/goods/GoodsBagUtility.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/ladder/MOBAOfflineController.h"
#include "esports/moba/ladder/MOBASeason.h"
#include "esports/moba/model/MOBAModel.h"
#include "platform/analytics/MStatisticsEnum.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/esports/MOBAUserData.h"
#include "save/records/profile/TempUserData.h"
#include "support/SavedGameTest.h"
#include "support/TableRows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <set>

namespace quorin {
namespace {

// The record's own constant is used, so the tests hold whatever number stands for no rank.
constexpr int kUnranked = MOBAUserData::kUnranked;

// The three bands join without a gap at 10/11 and 100/101, and their levels, battle points and
// rune ranges do not overlap, so a value found in a result points to one band.
class MOBALadderTest : public SavedGameTest {
protected:
    // GoogleTest builds a new fixture for each test, so these rows are in place before every body.
    // A test that needs other rows calls SetRows again and replaces them for itself.
    MOBALadderTest() {
        SetRows<NewMOBALadderEnemyCfgs>(
            R"({"ID": "top", "Level": 7, "Ranking": ["1", "10"], "RankingOffset": ["-3", "-1"],
                "RankingOffsetBeAttack": ["1", "4"], "BattlePointRange": ["9000", "9999"],
                "OperationRange": ["20", "21"], "SupportRange": ["20", "21"], "ConsciousnessRange": ["20", "21"],
                "CoordinationRange": ["20", "21"]},
               {"ID": "mid", "Level": 5, "Ranking": ["11", "100"], "RankingOffset": ["-20", "-5"],
                "RankingOffsetBeAttack": ["1", "20"], "BattlePointRange": ["1", "50"],
                "OperationRange": ["5", "9"], "SupportRange": ["5", "9"], "ConsciousnessRange": ["5", "9"],
                "CoordinationRange": ["5", "9"]},
               {"ID": "low", "Level": 2, "Ranking": ["101", "1000"], "RankingOffset": ["-200", "-50"],
                "RankingOffsetBeAttack": ["1", "100"], "BattlePointRange": ["1234", "5678"],
                "OperationRange": ["1", "3"], "SupportRange": ["1", "3"], "ConsciousnessRange": ["1", "3"],
                "CoordinationRange": ["1", "3"]})");
    }

    // Looks the record up at each call instead of keeping a reference, so code after Away or a
    // reload reads the record the manager holds by then.
    static MOBAUserData& Ladder() { return GameDataManager::MOBAUserData(); }
    static MOBAModel& Model() { return MOBAController::Instance().model(); }

    /// A running season whose top ten are "o1" to "o10", with the player at a rank.
    void Season(int playerRank) {
        MOBAUserData& ladder = Ladder();
        // An end one hour ahead is what makes the season a running one. On a record whose end was
        // never set, the next check only sets the end and leaves the top ten empty.
        ladder.seasonEndTime = Now() + 3600;
        ladder.top10.clear();
        for (int rank = 1; rank <= 10; ++rank) {
            MOBAUserData_SimulateEnemyArgs entry;
            // Names of at most three characters with a leading "o" can be told from the names the
            // game draws, which the tests on attackers rely on.
            entry.name = "o" + std::to_string(rank);
            entry.rank = rank;
            ladder.top10.push_back(entry);
        }
        // The rank goes into the record directly and not through MOBALadderRank, so no listener
        // sees a change. Tests about the model's rank have to set that value too.
        ladder.ranking = playerRank;
        // Derived from the rank so that the flag and the number cannot contradict each other.
        ladder.isRanking = playerRank != kUnranked;
    }

    // The player appears as "me" whatever name his entry holds, so one expected list checks both
    // the order and his place in it.
    static std::vector<std::string> TopNames() {
        std::vector<std::string> names;
        for (const MOBAUserData_SimulateEnemyArgs& entry : Ladder().top10)
            names.push_back(entry.isPlayer ? "me" : entry.name);
        return names;
    }
};

TEST_F(MOBALadderTest, ARankFindsItsBandAndLevelAndTheHighestBandCoversTheRest) {
    struct Case {
        int rank;
        const char* band;
        int level;
    };
    // The cases take both ends of the bands. 5000 lies past the last band and 0 before the first:
    // both fall back to the row "low", yet their level is 1 and not that row's 2, so the level
    // does not simply come from the row returned.
    for (const Case& c : {Case{1, "top", 7}, Case{10, "top", 7}, Case{11, "mid", 5}, Case{100, "mid", 5},
                          Case{1000, "low", 2}, Case{5000, "low", 1}, Case{0, "low", 1}}) {
        const NewMOBALadderEnemyCfg* band = MOBAModel::GetEnemyConfigByRank(c.rank);
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->ID, c.band) << c.rank;
        EXPECT_EQ(MOBAModel::GetRankLevel(c.rank), c.level) << c.rank;
    }
    // The largest upper bound of all rows, here the 1000 of "low".
    EXPECT_EQ(GameDataManager::NewMOBALadderEnemyCfgs().MaxRank(), 1000);
    // Without rows there is no band to fall back on, so the lookup gives null and its callers have
    // to expect that.
    SetRows<NewMOBALadderEnemyCfgs>("");
    EXPECT_EQ(MOBAModel::GetEnemyConfigByRank(5), nullptr);
}

TEST_F(MOBALadderTest, AnOpponentIsDrawnFromItsBandInWholeHundredsAndKeepsARankInside) {
    struct Case {
        int rank;
        int lowest;
        int highest;
        std::int64_t leastPoints;
    };
    // One draw could fall inside the bounds by luck, so each case is drawn thirty times.
    for (int round = 0; round < 30; ++round) {
        // A rank within the bands is kept as it is: 50 stays 50. One outside them, 5000 or 0, is
        // replaced by a draw from the bottom band, between 101 and 999. The least points are whole
        // hundreds: "low" starts at 1234, which allows 1200, while "mid" ends at 50 and must still
        // give 100, not 0.
        for (const Case& c : {Case{50, 50, 50, 100}, Case{700, 700, 700, 1200}, Case{5000, 101, 999, 1200},
                              Case{0, 101, 999, 1200}}) {
            const MOBALadderPerson enemy = MOBAModel::CreateNewEnemyData(c.rank);
            // A draw may hand back an empty pointer, so this has to stop the test before the
            // fields are read.
            ASSERT_TRUE(enemy);
            EXPECT_FALSE(enemy->isPlayer);
            EXPECT_GE(enemy->rank, c.lowest) << c.rank;
            EXPECT_LE(enemy->rank, c.highest) << c.rank;
            EXPECT_EQ(enemy->battlePoint % 100, 0);
            EXPECT_GE(enemy->battlePoint, c.leastPoints);
            EXPECT_FALSE(enemy->name.empty());
            // The portrait goes by the rank the opponent ended up with, not the one asked for.
            // Asked for 5000, it may get 400, which is level 2, while 5000 itself would be level
            // 1.
            EXPECT_EQ(enemy->headIcon.name,
                      "MOBA_Potrait_Level" + std::to_string(MOBAModel::GetRankLevel(enemy->rank)));
        }
    }
}

TEST_F(MOBALadderTest, ThePlayerTakesHisPlaceInTheTopTenAndTheOthersCloseUpWhenHeLeaves) {
    Season(4);
    Model().CheckAndRefreshSeasonIfNeed();
    // The player is inserted at place 4, so o4 to o9 each move down one and o10 falls off the end
    // to keep the list at ten.
    EXPECT_EQ(TopNames(),
              (std::vector<std::string>{"o1", "o2", "o3", "me", "o4", "o5", "o6", "o7", "o8", "o9"}));
    // Rank 20 is outside the top ten, so the next check has to remove his entry and fill the gap
    // at the bottom.
    Ladder().ranking = 20;
    Model().CheckAndRefreshSeasonIfNeed();
    std::vector<std::string> names = TopNames();
    ASSERT_EQ(names.size(), 10u);
    // Only the first nine can be predicted: o4 to o9 move up again, and the tenth is someone drawn
    // anew.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 9),
              (std::vector<std::string>{"o1", "o2", "o3", "o4", "o5", "o6", "o7", "o8", "o9"}));
    // o10 was dropped when the player came in and is not remembered, so he cannot be the one who
    // returns.
    EXPECT_NE(names[9], "o10");
    EXPECT_NE(names[9], "me");
    // Taking an entry out shifts the places, so the stored ranks must be renumbered: index 0 holds
    // rank 1, index 9 rank 10.
    for (int place = 0; place < 10; ++place)
        EXPECT_EQ(Ladder().top10[static_cast<std::size_t>(place)].rank, place + 1);
    // Unranked, he is never in it.
    Ladder().ranking = kUnranked;
    const std::vector<MOBALadderPerson> top = Model().GetTop10();
    ASSERT_EQ(top.size(), 10u);
    for (const MOBALadderPerson& person : top)
        EXPECT_FALSE(person->isPlayer);
}

TEST_F(MOBALadderTest, TheTopTenAreTenCafesOfTenDifferentNamesWhenDrawnAfreshOrRefilled) {
    // A set drops repeated names, so its size equals the list's size just when all names differ.
    const auto distinct = [](const auto& entries) {
        std::set<std::string> names;
        for (const MOBAUserData_SimulateEnemyArgs& entry : entries)
            names.insert(entry.name);
        return names.size() == entries.size();
    };
    // Names are picked at random and a clash may be rare, so the draw and the refill are repeated
    // twenty times.
    for (int season = 0; season < 20; ++season) {
        EXPECT_TRUE(distinct(Model().MGetNewTop10(10))) << season;
        // The upkeep refills a list that lost its bottom half.
        Season(kUnranked);
        // Leaves o1 to o5. The refill has to find five names that differ from these and from one
        // another.
        Ladder().top10.resize(5);
        Model().CheckAndRefreshSeasonIfNeed();
        ASSERT_EQ(Ladder().top10.size(), 10u);
        EXPECT_TRUE(distinct(Ladder().top10)) << season;
    }
}

TEST_F(MOBALadderTest, NoCafeOffTheTopTenCarriesTheNameOfOneOnIt) {
    // A season's top ten drawn from the shipped names, and the cafes met below it: offers and attackers.
    Season(kUnranked);
    // The names o1 to o10 are taken off and replaced by names the game draws itself, because only
    // those can meet a cafe that is drawn from the same names.
    Ladder().top10.clear();
    for (const MOBAUserData_SimulateEnemyArgs& entry : Model().MGetNewTop10(10))
        Ladder().top10.push_back(entry);
    Model().CheckAndRefreshSeasonIfNeed();
    std::set<std::string> board;
    for (const MOBAUserData_SimulateEnemyArgs& entry : Ladder().top10)
        board.insert(entry.name);
    // A list that was short or held a name twice would weaken the comparison below, so the test
    // stops here in that case.
    ASSERT_EQ(board.size(), 10u);
    // Steps of 7 from 11 to 998 give 142 ranks, which cover both bands below the top ten.
    for (int rank = 11; rank < 1000; rank += 7) {
        const MOBALadderPerson cafe = Model().CreateNewEnemyData(rank);
        ASSERT_TRUE(cafe);
        EXPECT_FALSE(board.contains(cafe->name)) << cafe->name << " at " << rank << " is on the board too";
    }
}

// Follows one record through its first check, the upkeep, a season's end with the game closed and
// another with it open. The steps build on each other and cannot be reordered.
TEST_F(MOBALadderTest, TheFirstCheckOnlySetsTheSeasonsEndAndItsEndUnranksThePlayer) {
    MOBAUserData& ladder = Ladder();
    // Set without Season(), so the record has a rank but no season's end yet.
    ladder.ranking = 3;
    ladder.isRanking = true;
    Model().CheckAndRefreshSeasonIfNeed();
    EXPECT_GT(ladder.seasonEndTime, Now());
    // The season ends on the coming Monday, so the end is never more than seven days away.
    EXPECT_LE(ladder.seasonEndTime, Now() + 7 * 24 * 3600);
    // The check that sets the end does nothing else: the list stays empty and the rank stays 3
    // until the next one.
    EXPECT_TRUE(ladder.top10.empty());
    EXPECT_EQ(ladder.ranking, 3);

    // Running: the upkeep fills the list.
    Model().CheckAndRefreshSeasonIfNeed();
    EXPECT_EQ(ladder.top10.size(), 10u);
    // Rank 3 sits at index 2.
    EXPECT_TRUE(ladder.top10[2].isPlayer);

    // The Monday has passed while the game was closed.
    const std::int64_t end = ladder.seasonEndTime;
    // The seconds left until the end plus one minute, so the game starts again in the week after.
    Away(static_cast<double>(end - Now() + 60));
    // Fetched again after the restart; the reference taken at the top of the test is not used from
    // here on.
    MOBAUserData& after = Ladder();
    Model().CheckAndRefreshSeasonIfNeed();
    // The rank is copied here before it is cleared, because the bonus is chosen from it after the
    // season is over.
    EXPECT_EQ(after.lastLadderRankingResult, 3);
    EXPECT_EQ(after.ranking, kUnranked);
    EXPECT_FALSE(after.isRanking);
    // State 1 marks a bonus that waits to be claimed. It stays through later checks until
    // MOnCompleteClaim sets it back to 0.
    EXPECT_EQ(after.ladderSeasonState, 1);
    EXPECT_GT(after.seasonEndTime, end);
    // The check that ends the season also leaves a full list, so no screen finds a short one in
    // between.
    EXPECT_EQ(after.top10.size(), 10u);
    // The next upkeep takes the unranked player out.
    Model().CheckAndRefreshSeasonIfNeed();
    for (const MOBAUserData_SimulateEnemyArgs& entry : after.top10)
        EXPECT_FALSE(entry.isPlayer);
    // A check in mid-season must not touch the state, or the unclaimed bonus would be lost.
    EXPECT_EQ(after.ladderSeasonState, 1);

    // And while it runs: one more week.
    after.ranking = 8;
    after.isRanking = true;
    const std::int64_t second = after.seasonEndTime;
    // Skip moves the clock with the game open, so the reference to the record is still used
    // afterwards.
    Skip(static_cast<double>(second - Now() + 1));
    Model().CheckAndRefreshSeasonIfNeed();
    // The result 3 was never claimed, yet 8 takes its place: the record has room for the latest
    // season only.
    EXPECT_EQ(after.lastLadderRankingResult, 8);
    EXPECT_EQ(after.ranking, kUnranked);
}

// The same closed game is opened at different moments around the season's end. Only the clock's
// state and the distance from the end decide whether the season is over.
TEST_F(MOBALadderTest, ASeasonEndsOnceHoweverLongTheGameWasClosedAndOnlyByTrustedTime) {
    constexpr std::int64_t kWeek = 7 * 24 * 3600;
    struct Case {
        const char* what;
        std::int64_t pastTheEnd;
        Time time;
        bool ends;
    };
    // The offset is in seconds from the end, and the end itself counts as over: -1 keeps the
    // season, 0 closes it. The last case is weeks late, but as long as the time is not agreed on
    // nothing may be reset, because a device's clock can be set forward at will.
    for (const Case& c :
         {Case{"a second short", -1, Time::Trusted, false}, Case{"at the stroke", 0, Time::Trusted, true},
          Case{"a minute after", 60, Time::Trusted, true},
          Case{"three weeks and more", 3 * kWeek + 5 * 3600, Time::Trusted, true},
          Case{"three weeks, time not agreed", 3 * kWeek, Time::NotYetAgreed, false}}) {
        Season(7);
        Ladder().ladderSeasonState = 0;
        Ladder().lastLadderRankingResult = kUnranked;
        const std::int64_t end = Ladder().seasonEndTime;
        // Written to the file before the game closes, so that the next start reads this season and
        // its rank 7 back.
        Ladder().SaveData();
        Away(static_cast<double>(end - Now() + c.pastTheEnd), c.time);

        Model().CheckAndRefreshSeasonIfNeed();
        MOBAUserData& ladder = Ladder();
        if (c.ends) {
            EXPECT_EQ(ladder.lastLadderRankingResult, 7) << c.what;
            EXPECT_EQ(ladder.ranking, kUnranked) << c.what;
            EXPECT_FALSE(ladder.isRanking) << c.what;
            EXPECT_EQ(ladder.ladderSeasonState, 1) << c.what;
            // One reset for every week missed, and the new season ends at the coming Monday's midnight.
            EXPECT_GT(ladder.seasonEndTime, Now()) << c.what;
            EXPECT_LE(ladder.seasonEndTime, Now() + kWeek) << c.what;
            // The end is stored in UTC. Adding the offset gives local seconds, which are a
            // multiple of 86400 at local midnight.
            const std::int64_t local = ladder.seasonEndTime + GetServerTime::UTC_Offset();
            EXPECT_EQ(local % 86400, 0) << c.what;
            // Day 0 was a Thursday, so the first Monday is day 4, and (4 + 3) % 7 is 0. Each later
            // Monday adds a multiple of seven.
            EXPECT_EQ((local / 86400 + 3) % 7, 0) << c.what << ": 1 January 1970 was a Thursday";
            // The end now lies ahead, so a repeated check must not treat the cleared rank as the
            // result of yet another season and overwrite the 7.
            Model().CheckAndRefreshSeasonIfNeed();
            EXPECT_EQ(ladder.lastLadderRankingResult, 7) << c.what << ": the next check ends nothing";
        } else {
            EXPECT_EQ(ladder.ranking, 7) << c.what;
            EXPECT_EQ(ladder.ladderSeasonState, 0) << c.what;
            // The end must stay where it was, so that the season can still be closed once the time
            // is agreed on.
            EXPECT_EQ(ladder.seasonEndTime, end) << c.what;
            // The upkeep runs all the same.
            ASSERT_EQ(ladder.top10.size(), 10u) << c.what;
            EXPECT_TRUE(ladder.top10[6].isPlayer) << c.what;
        }
        // The agreement on time is shared by all cases. Restoring it here keeps a case from
        // depending on its place in the list.
        AgreeOnTime();
    }
}

TEST_F(MOBALadderTest, ABonusShowsAndPaysTheGoodsItFirstShowedUntilItIsClaimed) {
    // Turns all rows of the bonus into strings such as "item3002 x4", in order, so that a single
    // comparison covers every item, count and position.
    const auto goodsOf = [](int rank) {
        std::vector<std::string> goods;
        for (const MOBASeasonBonusRectModel& row : MOBASeasonModel::GetSeasonBonusState(rank))
            for (const DefaultGoods& each : row.goodsInRank)
                goods.push_back(each.GetGoodsID() + " x" + std::to_string(each.Count()));
        return goods;
    };
    // This first look is what fixes the choice: the later calls have to return the same goods
    // although the bag has changed.
    const std::vector<std::string> shown = goodsOf(150);
    ASSERT_THAT(shown, testing::Contains("item3002 x4")) << "the top 200 offers the material its desks lack";
    // The player gets more of the material than the desks need: a fresh choice would leave it out.
    GoodsBagUtility::GetGoods("item3002").Set(9999, MathOperator::SetValue);

    // Across a quit and the season's end, the brackets hold what they showed.
    Season(150);
    // Saved together with the choice shown, because both have to survive the game being closed.
    Ladder().SaveData();
    Away(static_cast<double>(Ladder().seasonEndTime - Now() + 60));
    Model().CheckAndRefreshSeasonIfNeed();
    ASSERT_EQ(Ladder().lastLadderRankingResult, 150);
    // Asked with the last result, since the current rank was cleared when the season ended.
    EXPECT_EQ(goodsOf(Ladder().lastLadderRankingResult), shown);

    MOBASeasonController::Instance().MOnCompleteClaim();
    EXPECT_EQ(Ladder().ladderSeasonState, 0);
    // With 9999 in the bag the material is no longer lacking, so a fresh choice leaves it out.
    // Seeing it gone proves that the claim released the old choice.
    EXPECT_THAT(goodsOf(150), testing::Not(testing::Contains(testing::StartsWith("item3002"))))
        << "a claim lets the next season choose afresh";
}

// Checks the opponents offered for a challenge, for an unranked player, one in the middle of the
// ladder and the first.
TEST_F(MOBALadderTest, OffersStandAboveThePlayerAndNeverShareANameARankOrThePlayer) {
    struct Case {
        int ranking;
        int firstAtMost;
    };
    for (int round = 0; round < 20; ++round) {
        for (const Case& c : {Case{kUnranked, 1000}, Case{300, 299}, Case{1, 5}}) {
            Season(c.ranking);
            MOBAModel& model = Model();
            // Emptied so that offers from the case before have no part in this one.
            model.ladderEnemyInPop.clear();
            model.RefreshEnemyInPop();
            const std::vector<MOBALadderPerson>& offers = model.ladderEnemyInPop;
            ASSERT_FALSE(offers.empty()) << c.ranking;
            std::set<std::string> names;
            std::set<int> ranks;
            for (const MOBALadderPerson& offer : offers) {
                EXPECT_FALSE(offer->isPlayer);
                names.insert(offer->name);
                ranks.insert(offer->rank);
            }
            // Names and ranks were collected in sets, so a repeated one would make the set smaller
            // than the list.
            EXPECT_EQ(names.size(), offers.size());
            EXPECT_EQ(ranks.size(), offers.size());
            // Best rank first, which makes the last element the deepest offer. The check on
            // offers.back() below depends on this order.
            EXPECT_TRUE(std::ranges::is_sorted(offers, {}, [](const auto& offer) { return offer->rank; }));
            if (c.ranking == 1) {
                // Nobody stands above the first: the first offer is the fifth, and a draw that again
                // overshoots the top goes four below the deepest offer.
                EXPECT_TRUE(ranks.contains(5));
                // The top band's offsets reach three places up, so from the fifth 5 - 3 = 2 is the
                // best possible. Two overshoots in a row give 5 + 4 + 4 = 13 as the deepest. Rank
                // 1 is the player's own.
                EXPECT_TRUE(std::ranges::all_of(ranks, [](int rank) { return rank >= 2 && rank <= 13; }));
            } else {
                // An unranked player may meet anyone down to the table's last rank, 1000. At rank
                // 300 the deepest offer is 299, since each must stand above him.
                EXPECT_LE(offers.back()->rank, c.firstAtMost) << c.ranking;
            }
        }
    }
}

TEST_F(MOBALadderTest, ABetterRankIsKeptAsTheBestAndWaitsForItsRiseView) {
    MOBAController& controller = MOBAController::Instance();
    // Written past the model, so these two are the starting point and cause no rise of their own.
    Ladder().ranking = 50;
    Ladder().bestRanking = 30;
    // Set runs the listeners that store the rank. 40 improves on 50, so a rise is waiting, but it
    // does not beat the best of 30.
    controller.model().MOBALadderRank.Set(40);
    ASSERT_TRUE(controller.Ladder().PendingRankRise());
    EXPECT_FALSE(controller.Ladder().PendingRankRise()->isBest);
    EXPECT_EQ(controller.Ladder().PendingRankRise()->before->rank, 50);
    // Removed by hand, so that the next rise found is surely the one the next Set caused.
    controller.Ladder().ClearPendingRankRise();
    controller.model().MOBALadderRank.Set(20);
    ASSERT_TRUE(controller.Ladder().PendingRankRise());
    EXPECT_TRUE(controller.Ladder().PendingRankRise()->isBest);
    EXPECT_EQ(Ladder().bestRanking, 20);
    controller.Ladder().ClearPendingRankRise();
    // A larger number is a worse rank: it is stored as the current one, while the best stays 20
    // and no view is queued.
    controller.model().MOBALadderRank.Set(60);
    EXPECT_FALSE(controller.Ladder().PendingRankRise());
    EXPECT_EQ(Ladder().ranking, 60);
    EXPECT_EQ(Ladder().bestRanking, 20);
    // The test never sets this flag itself; storing a rank through the model has to do it.
    EXPECT_TRUE(Ladder().isRanking);
}

TEST_F(MOBALadderTest, AttacksAreOwedFromThreeHoursAwayUpToFive) {
    struct Case {
        std::int64_t seconds;
        bool ranked;
        int owed;
    };
    // Nothing is owed a minute before three hours, one attack at three and a second at four. Ten
    // hours and three days both stop at the cap of five. An unranked player has no rank to lose
    // and owes none, however long he was away.
    for (const Case& c : {Case{2 * 3600, true, 0}, Case{3 * 3600 - 60, true, 0}, Case{3 * 3600, true, 1},
                          Case{4 * 3600, true, 2}, Case{10 * 3600, true, 5}, Case{3 * 24 * 3600, true, 5},
                          Case{3 * 24 * 3600, false, 0}}) {
        Ladder().isRanking = c.ranked;
        Ladder().ranking = c.ranked ? 300 : kUnranked;
        Ladder().ladderOfflineTimestamp = Now() - c.seconds;
        EXPECT_EQ(MOBAOfflineController::Instance().GetSimulateBeattackTimes(), c.owed) << c.seconds;
    }
    Ladder().ladderOfflineTimestamp = 0;
    EXPECT_EQ(MOBAOfflineController::Instance().GetSimulateBeattackTimes(), 0);
}

// The offline series is random, so the test works out the expected rank from the attacks that took
// place and checks that record and result agree with it.
TEST_F(MOBALadderTest, AwayForDaysTheSeriesEndsAtTheFirstWinnerWhoTakesAWorseRank) {
    MOBAOfflineController& offline = MOBAOfflineController::Instance();
    for (int round = 0; round < 30; ++round) {
        // A lost series changes the rank, so each round starts again from 300.
        Season(300);
        Ladder().ladderOfflineTimestamp = Now() - 3 * 24 * 3600;
        ASSERT_TRUE(offline.OpenPopIfOfflineTimeFit());
        const auto& series = offline.LastSeries();
        ASSERT_FALSE(series.attacks.empty());
        ASSERT_LE(series.attacks.size(), 5u);
        // The series stops at the first attacker who wins, so only its last attack may be a win.
        // Writing i + 1 < size avoids the unsigned wrap of size - 1.
        for (std::size_t i = 0; i + 1 < series.attacks.size(); ++i)
            EXPECT_FALSE(series.attacks[i].isEnemyWin);
        EXPECT_EQ(series.prev, 300);
        const auto& last = series.attacks.back();
        // A winner at 340 pushes the player from 300 to 340. A winner who already stands above him
        // has nothing to take, so he would keep 300.
        const int expected = last.isEnemyWin && last.enemy->rank > 300 ? last.enemy->rank : 300;
        EXPECT_EQ(series.current, expected);
        EXPECT_EQ(Ladder().ranking, expected);
        // The series moves the departure time to now, so the same absence is not charged twice,
        // and opening again at once finds nothing owed.
        EXPECT_EQ(Ladder().ladderOfflineTimestamp, Now());
        EXPECT_FALSE(offline.OpenPopIfOfflineTimeFit());
    }
    // Two hours later nothing is owed.
    Skip(2 * 3600);
    EXPECT_EQ(offline.GetSimulateBeattackTimes(), 0);
}

TEST_F(MOBALadderTest, AnAttackerInTheTopTenIsThatPersonAndOnlyThePlayerWouldEndTheDrawsAfterTwoHundred) {
    Season(4);
    MOBAOfflineModel model;
    for (int round = 0; round < 20; ++round) {
        // Five attacks on a player at rank 4. The top band adds 1 to 4 to his rank, so attackers
        // come from places 5 to 8.
        for (const auto& attack : model.Simulates(5, 4)) {
            ASSERT_TRUE(attack.enemy);
            EXPECT_FALSE(attack.enemy->isPlayer);
            // The names count the player in at place 4, so everyone behind him stands one lower:
            // rank 5 must be o4 and rank 8 must be o7.
            const int rank = attack.enemy->rank;
            if (rank <= 10)
                EXPECT_EQ(attack.enemy->name, "o" + std::to_string(rank < 4 ? rank : rank - 1));
        }
    }
    // Offsets that reach no one but the player: the draws stop and keep nothing.
    SetRows<NewMOBALadderEnemyCfgs>(R"({"ID": "top", "Level": 7, "Ranking": ["1", "10"],
        "RankingOffset": ["-3", "-1"], "RankingOffsetBeAttack": ["0", "0"], "BattlePointRange": ["100", "200"],
        "OperationRange": ["1", "2"], "SupportRange": ["1", "2"], "ConsciousnessRange": ["1", "2"],
        "CoordinationRange": ["1", "2"]})");
    // With an offset of 0 each draw lands on 4 + 0, the player himself, and is rejected. Only a
    // limit on the draws lets the call return, and it returns an empty list.
    EXPECT_TRUE(model.Simulates(5, 4).empty());
}

TEST_F(MOBALadderTest, AWinningAttackerTakesTheRankOnlyFromBelowAndAtTenOrBetterIsThatTopTenPerson) {
    struct Case {
        int playerRank;
        int offset;
        // Given as the expected result, and equal to the player's rank plus the offset.
        int attackerRank;
        /// Of the attacker; empty for one drawn anew.
        const char* topTenName;
    };
    // The names show how the player's own place shifts the list. At rank 9 he pushes o9 to 10. At
    // rank 11 he is not on it, so 10 is still o10. From 10, one place down is 11, which is off the
    // list, so the attacker is drawn anew.
    for (const Case& c : {Case{300, 5, 305, ""}, Case{300, -5, 295, ""}, Case{9, 1, 10, "o9"},
                          Case{10, 1, 11, ""}, Case{11, -1, 10, "o10"}}) {
        const std::string offset = std::to_string(c.offset);
        // A single band for all ranks whose offset has equal ends. The draw has one possible
        // outcome, so the attacker's rank is fixed and only winning is left to chance.
        SetRows<NewMOBALadderEnemyCfgs>(R"({"ID": "all", "Level": 3, "Ranking": ["1", "1000"],
            "RankingOffset": ["-3", "-1"], "RankingOffsetBeAttack": [")" +
                                        offset + R"(", ")" + offset +
                                        R"("], "BattlePointRange": ["100", "900"],
            "OperationRange": ["1", "9"], "SupportRange": ["1", "9"], "ConsciousnessRange": ["1", "9"],
            "CoordinationRange": ["1", "9"]})");
        bool won = false;
        for (int round = 0; round < 40; ++round) {
            Season(c.playerRank);
            // Equal to the current rank, so that a best changed by mistake would show at the end
            // of the round.
            Ladder().bestRanking = c.playerRank;
            MOBAController::Instance().Ladder().ClearPendingRankRise();
            // Puts the player into the list first, when his rank is in it, because the attackers
            // at ten or better are taken from that list.
            Model().CheckAndRefreshSeasonIfNeed();
            // Brings the model in line with the record without running the listeners, which would
            // otherwise handle it as a rank the player had just reached.
            Model().MOBALadderRank.SetValueNotListenter(c.playerRank);
            // Runs five attacks at once, without an absence to earn them.
            MOBAOfflineController::Instance().OpenPop(5);
            const MOBAOfflineController::Series& series = MOBAOfflineController::Instance().LastSeries();
            ASSERT_FALSE(series.attacks.empty()) << c.playerRank << c.offset;
            for (const auto& attack : series.attacks) {
                EXPECT_EQ(attack.enemy->rank, c.attackerRank);
                // Every attack at one rank is the same person.
                EXPECT_EQ(attack.enemy->name, series.attacks.front().enemy->name);
                if (*c.topTenName)
                    EXPECT_EQ(attack.enemy->name, c.topTenName);
                else
                    EXPECT_FALSE(attack.enemy->name.starts_with("o") && attack.enemy->name.size() <= 3)
                        << attack.enemy->name << " is of the top ten";
            }
            // Only a win from below costs the rank: 305 beats 300 and the player drops to 305. A
            // winner at 295 leaves him at 300.
            const bool lost = series.attacks.back().isEnemyWin && c.attackerRank > c.playerRank;
            won = won || series.attacks.back().isEnemyWin;
            const int rank = lost ? c.attackerRank : c.playerRank;
            EXPECT_EQ(series.prev, c.playerRank);
            EXPECT_EQ(series.current, rank);
            EXPECT_EQ(Ladder().ranking, rank);
            // A rank lost while away is no best and shows no rise.
            EXPECT_EQ(Ladder().bestRanking, c.playerRank);
            EXPECT_FALSE(MOBAController::Instance().Ladder().PendingRankRise());
            // The list follows the new rank only at the next check. Dropping from 9 to 10 keeps
            // him on it, dropping from 10 to 11 takes him off.
            Model().CheckAndRefreshSeasonIfNeed();
            const bool inTopTen = std::ranges::any_of(
                Ladder().top10, [](const MOBAUserData_SimulateEnemyArgs& entry) { return entry.isPlayer; });
            EXPECT_EQ(inTopTen, rank <= 10) << c.playerRank << " now " << rank;
        }
        // At even odds a series of five without a win has a chance of 1 in 32, so forty of them in
        // a row will not happen by accident.
        EXPECT_TRUE(won) << "forty series of five without one win: the odds are not even";
    }
}

TEST_F(MOBALadderTest, ARestoredSaveKeepsTheTriesTheDayAndTheDeparturesBound) {
    // The save that the cloud holds.
    Ladder().isRanking = true;
    Ladder().ranking = 77;
    Ladder().SaveData();
    GameDataManager::DailyUserData().DailyESportsMatch_.MOBALadderRemainTimes = 2;
    GameDataManager::DailyUserData().SaveData();
    Quit();
    Launch();
    MOBAController& controller = MOBAController::Instance();
    MOBAOfflineController& offline = MOBAOfflineController::Instance();
    // What this device played since.
    controller.model().MOBALadderRank.SetValueNotListenter(500);
    // Both values change in the model alone, so the files still hold rank 77 and 2 tries. The test
    // can then tell a value read from the file from one left in memory.
    controller.model().MOBALadderRremainTimes.SetValueNotListenter(4);

    // What a restore does: every listener goes, the records come back from the files, the game starts again.
    GameDataManager::Instance().StopRun();
    // Every subscription goes here, so both controllers have to listen again before OnGameInited
    // is sent, or they would miss it and keep the values from before the restore.
    MEventCentre::RemoveAll();
    GameDataManager::Instance().LoadAll();
    controller.Ladder().ListenToGame();
    offline.ListenToGame();
    MEventCentre::Broadcast(MEventType::OnGameInited_NoArgs);

    EXPECT_EQ(Ladder().ranking, 77);
    EXPECT_EQ(controller.model().MOBALadderRank.Get(), 77);
    // The model has to take up the restored record in place of the 4 it held.
    EXPECT_EQ(controller.model().MOBALadderRremainTimes.Get(), 2);
    // Checks the other direction: a change in the model must reach the record that was loaded, not
    // one from before the restore.
    controller.model().MOBALadderRremainTimes.Set(1);
    EXPECT_EQ(GameDataManager::DailyUserData().DailyESportsMatch_.MOBALadderRemainTimes, 1);
    // A new day refills the restored record, and the model follows it.
    GameDataManager::DailyUserData().DailyESportsMatch_.ResetMobaUserData();
    EXPECT_EQ(controller.model().MOBALadderRremainTimes.Get(),
              GameDataManager::DailyUserData().DailyESportsMatch_.MOBALadderRemainTimes);
    // The count was 1 just before, so anything higher shows that the refill reached the model.
    EXPECT_GT(controller.model().MOBALadderRremainTimes.Get(), 1);
    // Leaving the app is still a departure.
    MEventCentre::Broadcast(MEventType::OnAppAFK, OnAppAFKArgs{.IsLeave = true});
    // The departure time is what later attacks are counted from, so this listener too must be back
    // after a restore.
    EXPECT_EQ(Ladder().ladderOfflineTimestamp, Now());
}

TEST_F(MOBALadderTest, TheExtraChallengesRunOutAndAreThenRefused) {
    MOBAModel& model = Model();
    // No tries and two extra ones left: the smallest start that shows both a grant and a refusal.
    model.MOBALadderRremainTimes.Set(0);
    model.MOBALadderRremainAdsTimes.Set(2);
    MOBAController& controller = MOBAController::Instance();
    EXPECT_TRUE(controller.Ladder().AddLadderTimesByAd());
    EXPECT_TRUE(controller.Ladder().AddLadderTimesByAd());
    // The third request is refused and changes nothing: the two granted tries stay, and the extra
    // ones stop at 0 instead of going below.
    EXPECT_FALSE(controller.Ladder().AddLadderTimesByAd());
    EXPECT_EQ(model.MOBALadderRremainTimes.Get(), 2);
    EXPECT_EQ(model.MOBALadderRremainAdsTimes.Get(), 0);
    EXPECT_EQ(GameDataManager::DailyUserData().DailyESportsMatch_.MOBALadderRemainAdsTimes, 0);
}

// Whichever screen opens it, a match that starts after Monday's midnight is played in the new season: the
// old one ends there, with the player's rank kept for its bonus.
TEST_F(MOBALadderTest, AMatchThatStartsAfterTheSeasonsEndIsPlayedInTheNextSeason) {
    // Each start gets an opponent of its own, so nothing a match did to one carries over.
    const auto opponent = [] {
        return std::make_shared<MOBALadderPersonModel>(false, "o3", 3, 10, 1, 1, 1, 1);
    };
    struct Case {
        const char* start;
        // A plain function pointer is enough, as the lambdas capture nothing. They share one
        // signature although only the ladder start uses the opponent.
        void (*reset)(MOBAModel&, const MOBALadderPerson&);
    };
    for (const Case& c : {
             Case{"retry", [](MOBAModel& model, const MOBALadderPerson&) { model.ResetBeforeStart(); }},
             Case{"tournament", [](MOBAModel& model,
                                   const MOBALadderPerson&) { model.ResetBeforeStart_Normal("match_1001"); }},
             Case{"ladder", [](MOBAModel& model,
                               const MOBALadderPerson& enemy) { model.ResetBeforeStart_Ladder(enemy, 1); }},
         }) {
        // The tournament start plays this match, so the player is enrolled in it before any of the
        // three starts.
        GameDataManager::ESportsMatchUserData().SetEnroll("match_1001");
        Season(40);
        Ladder().ladderSeasonState = 0;
        // Still in the season: the rank stands.
        c.reset(Model(), opponent());
        EXPECT_EQ(Ladder().ranking, 40) << c.start;
        EXPECT_EQ(Ladder().ladderSeasonState, 0) << c.start;

        const std::int64_t end = Ladder().seasonEndTime;
        // One second past the end. No check is called by hand, so the start itself must close the
        // old season.
        Skip(static_cast<double>(end - Now() + 1));
        c.reset(Model(), opponent());
        EXPECT_EQ(Ladder().ranking, kUnranked) << c.start;
        EXPECT_EQ(Ladder().lastLadderRankingResult, 40) << c.start;
        EXPECT_EQ(Ladder().ladderSeasonState, 1) << c.start;
        EXPECT_GT(Ladder().seasonEndTime, Now()) << c.start;
        // Season() filled only the record, so the model can show no rank only if the reset passed
        // the season's end on to it.
        EXPECT_EQ(Model().MOBALadderRank.Get(), kUnranked) << c.start << ": the rank's model follows";
        // Closing a season must not stop the match: it begins in the new one.
        EXPECT_TRUE(Model().isGameRunning.Get()) << c.start;
    }
}

// A new best rank completes the funnel step of its band and starts the next one; the top ten end it.
TEST_F(MOBALadderTest, ANewBestRankReportsTheFunnelStepOfItsBand) {
    using Main = MStatisticsEnum::Main;
    // Ordered from the widest band to the narrowest. The cases below refer to the steps by index,
    // so the order matters.
    constexpr std::array kSteps{Main::天梯赛排名进入前40000, Main::天梯赛排名进入前20000,
                                Main::天梯赛排名进入前10000, Main::天梯赛排名进入前5000,
                                Main::天梯赛排名进入前2000,  Main::天梯赛排名进入前100,
                                Main::天梯赛排名进入前10};
    // A step that was reported leaves a non-empty entry under its name plus "Start" or "Complete".
    // Collecting those entries shows what has been sent so far.
    const auto sent = [&] {
        std::set<std::string> keys;
        for (const Main step : kSteps)
            for (const char* edge : {"Start", "Complete"})
                if (!GameDataManager::TempUserData().Get(EnumName(step) + edge).empty())
                    keys.insert(EnumName(step) + edge);
        return keys;
    };
    const auto key = [](Main step, const char* edge) { return EnumName(step) + edge; };
    struct Case {
        int best;
        std::set<std::string> added;
    };
    // From the worst rank to the best, each case adds only its own two steps.
    for (const Case& c : {
             Case{0, {}},
             Case{40001, {}},
             Case{40000, {key(kSteps[0], "Complete"), key(kSteps[1], "Start")}},
             Case{10001, {key(kSteps[1], "Complete"), key(kSteps[2], "Start")}},
             Case{5001, {key(kSteps[2], "Complete"), key(kSteps[3], "Start")}},
             Case{2001, {key(kSteps[3], "Complete"), key(kSteps[4], "Start")}},
             Case{101, {key(kSteps[4], "Complete"), key(kSteps[5], "Start")}},
             Case{11, {key(kSteps[5], "Complete"), key(kSteps[6], "Start")}},
             Case{10, {key(kSteps[6], "Complete")}},
             Case{1, {}},
         }) {
        // Entries from earlier cases stay, so each case is judged by the difference alone. For the
        // same reason the cases only work in this order.
        const std::set<std::string> before = sent();
        MOBALadderRecords::TrySendStatistics(c.best);
        std::set<std::string> added;
        // set_difference needs both ranges sorted, which a std::set provides.
        std::ranges::set_difference(sent(), before, std::inserter(added, added.end()));
        EXPECT_EQ(added, c.added) << c.best;
    }
}

} // namespace
} // namespace quorin
