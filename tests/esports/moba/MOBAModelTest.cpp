/*
 * Checks what a match computes from its start to its pay: speeds, progress, turns, the finish,
 * commentary, quick-time difficulty, shards and the kind of match. Tests on starting values build
 * a table with Tournament() or an opponent and go through a ResetBeforeStart call. Tests on the
 * race itself use Racing(), which writes speeds, turn and progress into the model so that it can
 * begin anywhere. From there AddProgress is the tick that moves both sides and then opens the next
 * turn or ends the race. Opponents are placed relative to the squad's own strength, so the numbers
 * do not depend on the saved game.
 */
#include "esports/moba/model/MOBAModel.h"
#include "config/esports/ESportsMatchCfgs.h"
#include "config/moba/NewMOBAGameSettings.h"
#include "config/moba/NewMOBALadderEnemyCfgs.h"
#include "core/language/ToLanguage.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/esports/MOBAUserData.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "support/SavedGameTest.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <set>

namespace quorin {
namespace {

using Turn = MOBAGameTurnState;
using Tactics = MOBAGameTacticsResult;

// The first of the TopMovePararms set below and the base of both sides' speed. The names p2 and p4
// in later comments count on from it in the same list: 1.8 and 1.6.
constexpr float p0 = 0.3f;

class MOBAModelTest : public SavedGameTest {
protected:
    MOBAModelTest() {
        SetRows<NewMOBAGameSettings>(R"({"TopMovePararms": ["0.3", "1.25", "1.8", "1.5", "1.6", "0.6"],
            "MOBATextBoradTurn1Blue": ["Board_Win"], "MOBATextBoradTurn1Red": ["Board_Lose"]})");
        // Read from the saved game instead of being written as a number, so that a lead means the
        // same whatever the squad is worth.
        m_Squad = MOBAModel::GetBattlePointTotal();
    }

    /// A tournament of three stages whose opponents stand this far above the squad.
    void Tournament(std::int64_t lead, const char* degree1 = "100", const char* degree2 = "0.5") {
        // A positive lead makes the opponents stronger. A test that thinks in the squad's lead has
        // to pass it with the sign turned.
        const std::string enemy = std::to_string(m_Squad + lead);
        std::string stages;
        for (int stage = 1; stage <= 3; ++stage)
            stages += std::string(stage > 1 ? "," : "") + R"({"ID": "t", "MatchTimes": ")" +
                      std::to_string(stage) + R"(", "EnemyCombat": )" + enemy + R"(, "DegreeParams1": ")" +
                      degree1 + R"(", "DegreeParams2": ")" + degree2 +
                      R"(", "GoodsID1": "goods_gold", "GoodsCount1": "5"})";
        SetRows<ESportsMatchCfgs>(R"({"ID": "t", "Matches": [)" + stages + "]}");
        // The tests start the tournament under the same ID "t", so the player is enrolled in it
        // here.
        GameDataManager::ESportsMatchUserData().SetEnroll("t");
    }

    /// A model in the running phase of a turn, with fixed speeds.
    static MOBAModel Racing(Turn turn, float player, float enemy, float blue = 0, float red = 0) {
        MOBAModel model;
        // A tournament's ID makes this a normal match and not one of no kind.
        model.matchingID = "t";
        // This has to come before the assignments below, because it takes turn and progress back
        // to their start. A model that was never reset also does not run, and AddProgress would
        // leave it alone.
        model.MResetParamsCommon();
        model.m_PlayerMoveBaseMul = player;
        model.m_EnemyMoveBaseMul = enemy;
        // A factor of two keeps the expected speeds exact in floating point.
        model.m_TopMoveWinnerMul = 2;
        // Lets the speeds given by the test through uncut; a test of the cap sets its own limit.
        model.m_CurrentFinalySpeedLimit = MOBAModel::kNoSpeedLimit;
        model.gameTurn.Set(turn);
        model.blueProgress.Set(blue);
        model.redProgress.Set(red);
        return model;
    }

    std::int64_t m_Squad = 0;
};

TEST_F(MOBAModelTest, TheOpponentsSpeedFollowsHowMuchStrongerItIs) {
    struct Case {
        std::int64_t lead;
        float enemyFactor;
    };
    // 100 points are 5 %, from 0.7 up to the cap p2.
    for (const Case& c :
         {Case{0, 1}, Case{1000, 1.5f}, Case{-1000, 0.7f}, Case{-600, 0.7f}, Case{3000, 1.8f}}) {
        Tournament(c.lead);
        MOBAModel model;
        model.ResetBeforeStart_Normal("t");
        // The squad runs at the base speed in every case; only the opponent's speed changes. A
        // lead of 1000 gives 1 + 0.5 = 1.5, 3000 would give 2.5 and is cut to 1.8, and -1000 would
        // give 0.5 and is raised to 0.7.
        EXPECT_FLOAT_EQ(model.m_PlayerMoveBaseMul, p0) << c.lead;
        EXPECT_FLOAT_EQ(model.m_EnemyMoveBaseMul, p0 * c.enemyFactor) << c.lead;
        EXPECT_EQ(model.m_TopMoveWinnerMul, 1.25f);
        // A tournament has no limit on the final speed, unlike the ladder.
        EXPECT_EQ(model.m_CurrentFinalySpeedLimit, MOBAModel::kNoSpeedLimit);
    }
}

TEST_F(MOBAModelTest, InTheLadderTheStrongerSideRunsFasterByItsLeadInThousands) {
    struct Case {
        std::int64_t lead;
        float player, enemy;
    };
    // 3000 points of lead are a whole step, part steps count, and p4 caps it.
    for (const Case& c : {Case{0, p0, p0}, Case{1500, p0 * 1.5f, p0}, Case{-1500, p0, p0 * 1.5f},
                          Case{3000, p0 * 1.6f, p0}, Case{-3000, p0, p0 * 1.6f}}) {
        MOBAModel model;
        // Here the lead is the squad's, so it is subtracted: with 1500 the opponent is weaker and
        // the squad runs at 1.5 times the base. The weaker side keeps the base speed instead of
        // being slowed.
        model.ResetBeforeStart_Ladder(
            std::make_shared<MOBALadderPersonModel>(false, "rival", 100, m_Squad - c.lead, 1, 1, 1, 1), 1);
        EXPECT_FLOAT_EQ(model.m_PlayerMoveBaseMul, c.player) << c.lead;
        EXPECT_FLOAT_EQ(model.m_EnemyMoveBaseMul, c.enemy) << c.lead;
        // The sixth parameter. It cuts the speed after the tactics factor is applied, and only the
        // ladder sets it.
        EXPECT_EQ(model.m_CurrentFinalySpeedLimit, 0.6f);
        EXPECT_EQ(model.GetCurrentGameType(), MOBAGameTyep::Ladder);
    }
}

// Compares for exact equality on purpose, since the sum of many float steps depends on how each
// one is rounded.
TEST_F(MOBAModelTest, ProgressAddsUpInSinglePrecision) {
    MOBAModel model = Racing(Turn::Turn1_Running, 0.3f, 0.3f);
    float expected = 0;
    double wide = 0;
    for (int tick = 0; tick < 100; ++tick) {
        model.AddProgress(MOBAModel::kMoveTimeBase);
        // Mirrors the model's own steps: multiply in float, then add in float. Doing either in
        // double would change the last digits.
        expected += 0.3f * 0.19999999f;
        wide += 0.3 * 0.2;
    }
    EXPECT_EQ(model.blueProgress.Get(), expected);
    EXPECT_EQ(model.redProgress.Get(), expected);
    // The difference is what players of an older build saw, so it is kept.
    EXPECT_NE(static_cast<double>(model.blueProgress.Get()), wide);
}

TEST_F(MOBAModelTest, TheLatestTacticsWinnerRunsFasterUpToTheCap) {
    struct Case {
        Tactics result;
        float limit;
        float blue, red;
    };
    const float step = MOBAModel::kMoveTimeBase;
    // The winner's speed is doubled: 0.3 becomes 0.6, and 0.2 becomes 0.4. Nil and Draw double
    // nobody. A limit of 9 is out of reach, while 0.5 cuts the 0.6 in the last case and leaves the
    // slower side as it was.
    for (const Case& c :
         {Case{Tactics::Nil, 9, 0.3f * step, 0.2f * step}, Case{Tactics::Draw, 9, 0.3f * step, 0.2f * step},
          Case{Tactics::PlayerWin, 9, 0.6f * step, 0.2f * step},
          Case{Tactics::EnemyWin, 9, 0.3f * step, 0.4f * step},
          Case{Tactics::PlayerWin, 0.5f, 0.5f * step, 0.2f * step}}) {
        MOBAModel model = Racing(Turn::Turn1_Running, 0.3f, 0.2f);
        model.tacticsResult = c.result;
        model.m_CurrentFinalySpeedLimit = c.limit;
        model.AddProgress(step);
        EXPECT_EQ(model.blueProgress.Get(), c.blue) << EnumName(c.result);
        EXPECT_EQ(model.redProgress.Get(), c.red) << EnumName(c.result);
    }
}

// A turn opens when the side that is further ahead reaches 33, 66 or 99, whichever side that is.
TEST_F(MOBAModelTest, TurnsChangeAtTheirThresholdsOneAtATime) {
    struct Case {
        Turn from;
        float blue, red;
        Turn to;
    };
    for (const Case& c : {
             Case{Turn::Nil, 0, 0, Turn::Turn1_Tactics},
             Case{Turn::Turn1_Tactics, 50, 0, Turn::Turn1_Tactics},
             Case{Turn::Turn1_Running, 32, 10, Turn::Turn1_Running},
             Case{Turn::Turn1_Running, 10, 33, Turn::Turn2_Tactics},
             // A jump past two thresholds still opens only the next turn.
             Case{Turn::Turn1_Running, 70, 30, Turn::Turn2_Tactics},
             Case{Turn::Turn2_Running, 65.5f, 0, Turn::Turn2_Running},
             Case{Turn::Turn2_Running, 66, 66, Turn::Turn3_Tactics},
             Case{Turn::Turn3_Tactics, 98, 99, Turn::Turn3_Tactics},
         }) {
        // Both speeds are 0, so the tick leaves the progress as given and only the thresholds are
        // tested.
        MOBAModel model = Racing(c.from, 0, 0, c.blue, c.red);
        model.AddProgress(MOBAModel::kMoveTimeBase);
        EXPECT_EQ(model.gameTurn.Get(), c.to) << EnumName(c.from) << " " << c.blue << " " << c.red;
        // Tactics phases hold the race still.
        if (c.from == Turn::Turn1_Tactics || c.from == Turn::Turn3_Tactics)
            EXPECT_EQ(model.blueProgress.Get(), c.blue);
    }
}

TEST_F(MOBAModelTest, TheRaceEndsAt99InTheLastTurnAndATieIsTheTeamsWin) {
    struct Case {
        Turn turn;
        float blue, red;
        bool ends, blueWins;
    };
    // The finish needs both the last running turn and 99 on either side. 98.9 does not end the
    // race, and 99 in the second turn does not either. At 99 to 99 blue counts as ahead.
    for (const Case& c :
         {Case{Turn::Turn3_Running, 99, 99, true, true}, Case{Turn::Turn3_Running, 98, 99, true, false},
          Case{Turn::Turn3_Running, 98.9f, 50, false, true},
          Case{Turn::Turn2_Running, 99, 10, false, true}}) {
        MOBAModel model = Racing(c.turn, 0, 0, c.blue, c.red);
        int ends = 0;
        // Counts the calls, so that a finish announced twice fails as much as one not announced.
        model.onProgressFull.Add(Callback<>::Unowned([&ends] { ++ends; }));
        model.MCheckProgress();
        EXPECT_EQ(ends, c.ends ? 1 : 0) << c.blue << " " << c.red;
        EXPECT_EQ(model.GetIfBlueProgressBigger(), c.blueWins);
    }
    MOBAModel stopped = Racing(Turn::Turn3_Running, 5, 5, 99, 0);
    // Blue already stands at 99, so a tick that still moved or checked would end the race. A
    // stopped match has to ignore it.
    stopped.isGameRunning.Set(false);
    int ends = 0;
    stopped.onProgressFull.Add(Callback<>::Unowned([&ends] { ++ends; }));
    stopped.AddProgress(MOBAModel::kMoveTimeBase);
    EXPECT_EQ(ends, 0);
}

TEST_F(MOBAModelTest, TheQuickTimeDegreeIsTheLeadOverTheDivisorPlusTheBaseClampedToOne) {
    struct Case {
        std::int64_t lead;
        const char* degree1;
        float degree;
    };
    // The degree is lead / divisor + 0.5. A lead of -20 gives -0.2 + 0.5 = 0.3, 90 gives 1.4 and
    // is cut to 1, and -100 gives -0.5 and is raised to 0. With a divisor of 0 the sign of the
    // lead decides: -1 gives 0 and 1 gives 1.
    for (const Case& c : {Case{0, "100", 0.5f}, Case{-20, "100", 0.3f}, Case{-100, "100", 0},
                          Case{90, "100", 1}, Case{-1, "0", 0}, Case{1, "0", 1}}) {
        // The lead is the squad's here, while Tournament() expects the opponents', so the sign is
        // turned.
        Tournament(-c.lead, c.degree1);
        MOBAModel model;
        model.ResetBeforeStart_Normal("t");
        EXPECT_FLOAT_EQ(model.GetQteDifficultyReleaseDegree(MOBARuneEnum::support), c.degree) << c.lead;
    }
}

TEST_F(MOBAModelTest, ALadderMatchPaysTheOpponentsFactorOfTheBracketsShardsCutDown) {
    SetRows<NewMOBALadderEnemyCfgs>(
        R"({"ID": "b", "Level": 1, "Ranking": ["1", "50000"], "AwardDebrisCount": 20, "FailAwardDebrisCount": 3})");
    GameDataManager::MOBAUserData().ranking = 100;
    struct Case {
        bool won;
        float mul;
        std::int64_t shards;
    };
    // A win is worth 20 shards: 20 * 1.1 gives 22. In float 20 * 1.05f comes out as exactly 21,
    // while in double it falls just short and would be cut to 20. A defeat's 3 * 1.05 = 3.15 pays
    // 3, and a factor of 0 still gives one entry, with a count of 0.
    for (const Case& c :
         {Case{false, 1.05f, 3}, Case{true, 1.05f, 21}, Case{true, 1.1f, 22}, Case{false, 0, 0}}) {
        MOBAModel model;
        model.m_AwardMul = c.mul;
        const std::vector<DefaultGoods> goods = model.GetLadderAwards(c.won);
        ASSERT_EQ(goods.size(), 1u);
        EXPECT_EQ(goods[0].GetGoodsID(), "goods_mobadebris");
        EXPECT_EQ(goods[0].Count(), c.shards) << c.mul;
    }
}

TEST_F(MOBAModelTest, ARankOutsideEveryBandIsPaidAsTheBottomBand) {
    // The bottom band comes first in the table: the order of the rows must not decide.
    SetRows<NewMOBALadderEnemyCfgs>(
        R"({"ID": "low", "Level": 1, "Ranking": ["101", "50000"], "AwardDebrisCount": 8, "FailAwardDebrisCount": 2},
           {"ID": "top", "Level": 2, "Ranking": ["1", "100"], "AwardDebrisCount": 30, "FailAwardDebrisCount": 6})");
    struct Case {
        int rank;
        bool won;
        std::int64_t shards;
    };
    // No rank and 60000 are in neither band and are paid like "low": 8 for a win, 2 for a defeat.
    // 100 and 101 check the border between the two rows.
    for (const Case& c : {Case{MOBAUserData::kUnranked, true, 8}, Case{MOBAUserData::kUnranked, false, 2},
                          Case{60000, true, 8}, Case{100, true, 30}, Case{101, false, 2}}) {
        GameDataManager::MOBAUserData().ranking = c.rank;
        MOBAModel model;
        // With a factor of 1 the shards are the row's own numbers, so they tell which row was
        // taken.
        model.m_AwardMul = 1;
        const std::vector<DefaultGoods> goods = model.GetLadderAwards(c.won);
        ASSERT_EQ(goods.size(), 1u);
        EXPECT_EQ(goods[0].Count(), c.shards) << c.rank << (c.won ? " won" : " lost");
    }
}

// One model is taken through all kinds in turn; each step keeps what the steps before have set.
TEST_F(MOBAModelTest, TheKindOfMatchFollowsTheTournamentTheOpponentAndThePracticeMark) {
    MOBAModel model;
    EXPECT_EQ(model.GetCurrentGameType(), MOBAGameTyep::Nil);
    model.AddProgress(MOBAModel::kMoveTimeBase);
    EXPECT_EQ(model.gameTurn.Get(), Turn::Nil) << "a model never reset is not running";
    model.matchingID = "t";
    EXPECT_EQ(model.GetCurrentGameType(), MOBAGameTyep::Normal);
    // The mark lives in the saved record and not in the model, and it turns a tournament into a
    // practice.
    GameDataManager::ESportsMatchUserData().isPractice = true;
    EXPECT_EQ(model.GetCurrentGameType(), MOBAGameTyep::Practice);
    // The tournament goes and an opponent comes, while the practice mark is still set. The result
    // has to be the ladder, so the mark counts only together with a tournament.
    model.matchingID.clear();
    model.ladderEnemy = std::make_shared<MOBALadderPersonModel>();
    EXPECT_EQ(model.GetCurrentGameType(), MOBAGameTyep::Ladder);
}

TEST_F(MOBAModelTest, CommentaryFollowsTheSideAheadAndIsSilentInTactics) {
    MOBAModel model = Racing(Turn::Turn1_Running, 0, 0, 10, 5);
    // Each side has a single line for this turn in the fixture's table, so the random pick has one
    // possible result.
    EXPECT_EQ(model.GetRandTextByGameTurn(), "We have the upper hand!");
    model.redProgress.Set(20);
    EXPECT_EQ(model.GetRandTextByGameTurn(), "They have stolen a march on us!");
    // Red is still ahead, so only the tactics phase can explain the silence.
    model.gameTurn.Set(Turn::Turn2_Tactics);
    EXPECT_EQ(model.GetRandTextByGameTurn(), "");
}

/// The last turn's paces no longer change, so the side that finishes ahead is known from its start: a side
/// ahead that is being caught hears of the chase, not of its victory.
TEST_F(MOBAModelTest, InTheLastTurnTheCommentaryFollowsTheSideThatFinishesAhead) {
    // The second turn gets a line for blue only and the third one for each side. The chase's lines
    // are not set here; the test finds them by their language keys.
    SetRows<NewMOBAGameSettings>(R"({"TopMovePararms": ["0.3", "1.25", "1.8", "1.5", "1.6", "0.6"],
        "MOBATextBoradTurn2Blue": ["Board_Win"], "MOBATextBoradTurn3Blue": ["Board_Win"],
        "MOBATextBoradTurn3Red": ["Board_Lose"]})");
    struct Case {
        Turn turn;
        float player, enemy, blue, red;
        MOBATeamColorEnum side;
        /// "Board_Win", or the family of the chase's lines.
        std::string lines;
    };
    // Blue leads by 4 in each but the fourth; at twice its pace red passes it before the end of the last
    // turn.
    for (const Case& c : {Case{Turn::Turn3_Running, 1, 2, 70, 66, MOBATeamColorEnum::Red, "RedCatching"},
                          Case{Turn::Turn3_Running, 1, 1, 70, 66, MOBATeamColorEnum::Blue, "Board_Win"},
                          Case{Turn::Turn2_Running, 1, 2, 50, 46, MOBATeamColorEnum::Blue, "Board_Win"},
                          Case{Turn::Turn3_Running, 2, 1, 66, 70, MOBATeamColorEnum::Blue, "BlueCatching"}}) {
        // Traced for the first case: red needs 33 more to reach 99, and blue covers half of that
        // meanwhile and stands at 86.5. So red is the side to talk about although blue leads 70 to
        // 66. In the third case the second turn is running and later paces may change, so the
        // present lead decides.
        MOBAModel model = Racing(c.turn, c.player, c.enemy, c.blue, c.red);
        SCOPED_TRACE(EnumName(c.turn) + " " + std::to_string(c.player) + " to " + std::to_string(c.enemy));
        EXPECT_EQ(model.GetCommentarySide(), c.side);
        std::set<std::string> expected;
        if (c.lines == "Board_Win")
            expected.insert(ToLanguage("Board_Win"));
        // A chase has five possible lines and the model picks one, so the test accepts any of
        // them.
        for (int line = 1; line <= 5 && c.lines != "Board_Win"; ++line)
            expected.insert(ToLanguage("Commentary_Turn3_" + c.lines + "_" + std::to_string(line)));
        EXPECT_TRUE(expected.contains(model.GetRandTextByGameTurn()));
        if (c.turn != Turn::Turn3_Running)
            continue;
        // The race itself agrees.
        while (model.GerBiggerProgressNow() < MOBAModel::kEndProgress)
            model.AddProgress(MOBAModel::kMoveTimeBase);
        EXPECT_EQ(model.GetIfBlueProgressBigger(), c.side == MOBATeamColorEnum::Blue);
    }
}

TEST_F(MOBAModelTest, NoLineOfCommentaryIsSaidTwiceInOneMatch) {
    SetRows<NewMOBAGameSettings>(R"({"TopMovePararms": ["0.3", "1.25", "1.8", "1.5", "1.6", "0.6"],
        "MOBATextBoradTurn1Blue": ["Board_Win", "Board_Lose", "UI_MOBA_Turn_Format2"]})");
    // Speeds of 0 keep blue ahead at 10 to 5, so all draws come from the same three lines.
    MOBAModel model = Racing(Turn::Turn1_Running, 0, 0, 10, 5);
    for (int match = 1; match <= 2; ++match) {
        std::set<std::string> said;
        // Far more draws than lines: a random pick would say one of three again within them.
        for (int draw = 0; draw < 30; ++draw)
            if (const std::string line = model.GetRandTextByGameTurn(); !line.empty())
                EXPECT_TRUE(said.insert(line).second) << "match " << match << ": " << line;
        // Guards the other side: a model that fell silent after its first line would repeat
        // nothing either.
        EXPECT_EQ(said.size(), 3u) << "match " << match;
        // The next match has every line to say again.
        model.MResetParamsCommon();
        // The reset took the turn and the progress back as well, so both are set again to bring
        // blue's lines of the first turn into play.
        model.gameTurn.Set(Turn::Turn1_Running);
        model.blueProgress.Set(10);
    }
}

TEST_F(MOBAModelTest, TheLadderOpensWithItsTournament) {
    EXPECT_FALSE(MOBAModel::IsUnlock());
    GameDataManager::ESportsMatchUserData().SetEnroll("match_1002");
    // This call names no match, so the enrolment before it decides which tournament counts as
    // completed.
    GameDataManager::ESportsMatchUserData().SetCompleteAllMatch();
    EXPECT_TRUE(MOBAModel::IsUnlock());
}

// In the ladder the degree is the rune's own lead over the band's divisor, plus its base.
TEST_F(MOBAModelTest, ALadderGamesDegreeIsTheRunesLeadOverTheBandsDivisorPlusItsBase) {
    SetRows<NewMOBALadderEnemyCfgs>(
        R"({"ID": "b", "Level": 1, "Ranking": ["1", "50000"], "DegreeParams1": "10", "DegreeParams2": "0.5",
            "BattlePointRange": ["100", "900"], "OperationRange": ["1", "3"], "SupportRange": ["1", "3"],
            "ConsciousnessRange": ["1", "3"], "CoordinationRange": ["1", "3"]})");
    MOBAUserData& runes = GameDataManager::MOBAUserData();
    // Four different values, so that a degree computed from the wrong rune would come out wrong.
    runes.operation = 5;
    runes.support = 8;
    runes.consciousness = 2;
    runes.coordination = 1;
    struct Case {
        MOBARuneEnum rune;
        int theirs;
        float degree;
    };
    // With a divisor of 10 and a base of 0.5, support gives (8 - 5) / 10 + 0.5 = 0.8 and
    // consciousness (2 - 5) / 10 + 0.5 = 0.2. Coordination would give -0.3 and support against -5
    // would give 1.8, so both are clamped.
    for (const Case& c : {Case{MOBARuneEnum::operation, 5, 0.5f}, Case{MOBARuneEnum::support, 5, 0.8f},
                          Case{MOBARuneEnum::consciousness, 5, 0.2f},
                          // Below 0 is 0, above 1 is 1.
                          Case{MOBARuneEnum::coordination, 9, 0}, Case{MOBARuneEnum::support, -5, 1},
                          // A rune that is none of the four plays at the top.
                          Case{static_cast<MOBARuneEnum>(7), 5, 1}}) {
        const int theirs = c.theirs;
        // All four runes of the opponent are equal and its battle points are 0, so only the
        // player's rune makes the difference between the cases.
        auto enemy =
            std::make_shared<MOBALadderPersonModel>(false, "rival", 100, 0, theirs, theirs, theirs, theirs);
        MOBAModel model;
        model.ResetBeforeStart_Ladder(enemy, 1);
        EXPECT_FLOAT_EQ(model.GetQteDifficultyReleaseDegree(c.rune), c.degree)
            << static_cast<int>(c.rune) << " against " << c.theirs;
    }
}

// A tournament's stage number is brought within its stages; a practice outside them has no stage.
TEST_F(MOBAModelTest, TheStageBeingPlayedIsClampedInATournamentAndMissingOutsideAPractice) {
    Tournament(0);
    ESportsMatchUserData& record = GameDataManager::ESportsMatchUserData();
    struct Case {
        bool practice;
        const char* tournament;
        int stage;
        const char* played;
    };
    // A tournament moves the number to the nearest stage: 0 becomes 1 and 5 becomes 3. A practice
    // does no such thing and gives null for 0 and 4, as well as for a tournament that is not in
    // the table.
    for (const Case& c : {Case{false, "t", 0, "1"}, Case{false, "t", 2, "2"}, Case{false, "t", 5, "3"},
                          Case{true, "t", 0, nullptr}, Case{true, "t", 1, "1"}, Case{true, "t", 3, "3"},
                          Case{true, "t", 4, nullptr}, Case{true, "none", 1, nullptr}}) {
        record.isPractice = c.practice;
        // A practice has its own tournament and stage in the record. The 5 left in OrderTimes_ by
        // the case before stays there through the practice cases and must not count.
        if (c.practice) {
            record.PracticeMatcheID_ = c.tournament;
            record.PracticeOrderTimes_ = c.stage;
        } else {
            record.OrderTimes_ = c.stage;
        }
        MOBAModel model;
        // This stays "t" in all cases, so the null for the practice of "none" shows that a
        // practice goes by the record's ID.
        model.matchingID = "t";
        const ESportsMatchCfg_Matches* stage = model.GetMOBAMatchByType();
        const std::string label = std::string(c.practice ? "practice " : "stage ") + std::to_string(c.stage);
        if (!c.played) {
            EXPECT_EQ(stage, nullptr) << label;
            continue;
        }
        // Stops the test before a null stage would be read on the next line.
        ASSERT_NE(stage, nullptr) << label;
        EXPECT_EQ(stage->MatchTimes, c.played) << label;
    }
}

} // namespace
} // namespace quorin
