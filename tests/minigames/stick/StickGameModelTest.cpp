/*
 * Checks the rules of the stick game on the model alone, tick by tick, with no window. Positions
 * run along one line from the first pillar's left edge: the character stands 50 short of his
 * pillar's right edge, the stick's foot is 30 ahead of him, and the tip that decides a landing is
 * the foot plus the stick's length. A play is reset, laid out, given a next pillar and set
 * running, in that order. After a landing that does not finish the play, another pillar is drawn
 * before the next stick falls.
 */
#include "minigames/stick/StickGameModel.h"
#include "config/vip/VipGameCfgs.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using State = StickGameModel::PlayerState;
using Tick = StickGameModel::TickResult;

// The second number is the stick's growth per tick, the third the least gap between pillars, the
// fourth the share of a pillar's width left out on each side of its middle. With 0.3, a pillar 180
// wide loses 54 a side and keeps a middle of 72.
VipGameCfg Row(int winStep, std::vector<std::string> marks = {},
               std::vector<std::string> params = {"50", "10", "20", "0.3"}) {
    VipGameCfg row;
    row.ID = "Game1002";
    row.Value = winStep;
    row.GameParams = std::move(params);
    row.AddLotteryNumCondition = std::move(marks);
    return row;
}

/// A play with its first pillar, the next one drawn at `draw`, and running.
void Start(StickGameModel& model, const VipGameCfg& row, int draw = 380, bool hasCoin = false) {
    model.ResetBeforeStartGame(&row, 1);
    model.InitGame();
    model.CreateNextPillar(draw, hasCoin);
    // Set by hand in place of the intro's end: until the flag is true, a press gives no stick.
    model.isGameRunning.Set(true);
}

/// Lets the stick fall at `length` and walks over it.
StickGameModel::MoveOutcome Drop(StickGameModel& model, float length, int coinWorth = 1) {
    // Writes the length straight in, so that lengths a held press cannot reach at 10 a tick, such
    // as 219, can be tried. The move has to be worked out before the walk is finished, since the
    // outcome is taken from it.
    model.playerStickLength.Set(length);
    model.MGenNextMoveInfo();
    return model.OnMoveFinish(coinWorth);
}

/// Lands in the next pillar's middle, then draws the pillar after it.
void LandCentre(StickGameModel& model, int draw = 380) {
    // A failed assertion leaves only this helper, and the calling test goes on. The landing that
    // wins finishes the play, so no pillar is drawn after it.
    const auto outcome = Drop(model, model.GetNextPillarDistance(true, true));
    ASSERT_TRUE(outcome.landed);
    if (!outcome.finished)
        model.CreateNextPillar(draw, false);
}

TEST(StickGameModelTest, TheFirstPillarTheCharacterAndTheStickFoot) {
    StickGameModel model;
    const VipGameCfg row = Row(20);
    Start(model, row);
    EXPECT_EQ(model.playerPillar.Get().posFromStart, 0);
    EXPECT_EQ(model.playerPillar.Get().width, 200);
    EXPECT_EQ(model.playerPos.Get(), 150);
    EXPECT_EQ(model.StickFoot(), 180);
    EXPECT_EQ(model.mapPos.Get(), 50) << "the opening scroll";
    EXPECT_EQ(model.playerState.Get(), State::ReadyMove);
}

// The gap is the draw less the new pillar's width, but at least 20: a draw of 200 with a width of
// 145.8 leaves 54.2, while 100 with a width of 162 would be negative and becomes 20. A tenth off
// 77.4841 would give about 69.7, so the width stops at 70 and stays there.
TEST(StickGameModelTest, PillarsNarrowByATenthDownToSeventyAndKeepTheirGap) {
    struct Case {
        int draw;
        float width;
        float gap;
    };
    StickGameModel model;
    const VipGameCfg row = Row(20);
    model.ResetBeforeStartGame(&row, 1);
    model.InitGame();
    // Each pillar becomes the current one, so the next is drawn from its width.
    for (const Case& test :
         {Case{0, 180, 20}, Case{100, 162, 20}, Case{200, 145.8f, 54.2f}, Case{424, 131.22f, 292.78f},
          Case{150, 118.098f, 31.902f}, Case{0, 106.2882f, 20}, Case{0, 95.65938f, 20},
          Case{0, 86.09344f, 20}, Case{0, 77.4841f, 20}, Case{0, 70, 20}, Case{0, 70, 20}}) {
        const auto current = model.playerPillar.Get();
        const auto& next = model.CreateNextPillar(test.draw, false);
        EXPECT_NEAR(next.width, test.width, 0.01) << "drawn " << test.draw;
        EXPECT_NEAR(next.posFromStart - (current.posFromStart + current.width), test.gap, 0.01);
        EXPECT_NEAR(next.offsetLeftRight, 0.3f * next.width, 0.001);
        model.playerPillar.Set(next);
    }
}

TEST(StickGameModelTest, TheStickGrowsWhileHeldAndFallsWhenLetGoOrAtItsLongest) {
    StickGameModel model;
    const VipGameCfg row = Row(20);
    Start(model, row);
    EXPECT_EQ(model.Tick(false), Tick::None) << "nothing without a press";
    EXPECT_EQ(model.Tick(true), Tick::StartGrow);
    EXPECT_EQ(model.playerStickLength.Get(), 10) << "a press seen by one tick makes a stick";
    EXPECT_EQ(model.Tick(true), Tick::Grow);
    EXPECT_EQ(model.playerStickLength.Get(), 20);
    EXPECT_EQ(model.Tick(false), Tick::Fall);
    EXPECT_EQ(model.playerState.Get(), State::Moving);
    ASSERT_TRUE(model.GetNextMoveInfo());
    EXPECT_EQ(model.GetNextMoveInfo()->basePos, 200) << "the tip: 150 + 20 + 30";
    EXPECT_EQ(model.Tick(true), Tick::None) << "no stick while walking";

    StickGameModel longest;
    Start(longest, row);
    int ticks = 0;
    // The press is never let go, so the fall comes from the length alone. The loop counts the 63
    // ticks before it; the 64th brings the stick to 640 and drops it, hence the one added below.
    // The limit of 100 ends the loop if no fall comes.
    while (longest.Tick(true) != Tick::Fall)
        ASSERT_LT(++ticks, 100);
    EXPECT_EQ(ticks + 1, 64) << "640 at 10 a tick";
    EXPECT_EQ(longest.GetNextMoveInfo()->basePos, 150 + 640 + 30);

    StickGameModel stopped;
    stopped.ResetBeforeStartGame(&row, 1);
    stopped.InitGame();
    EXPECT_EQ(stopped.Tick(true), Tick::None) << "not before the intro ends";
}

// Both borders belong to the pillar and both ends of the middle to the centre: 220 puts the tip on
// 400 and 400 puts it on 580, 274 on 454 and 346 on 526. After a landing he walks on to 530
// wherever the tip lay; after a miss he stops at the tip, so 219 ends at 399.
TEST(StickGameModelTest, TheTipDecidesBetweenFallEdgeAndCentre) {
    struct Case {
        float length;
        bool landed;
        bool crit;
        int points;
        float endsAt;
    };
    // Drawn at 380: the next pillar spans 400 to 580, its middle 454 to 526; the tip is 180 + length.
    for (const Case& test :
         {Case{219, false, false, 0, 399}, Case{220, true, false, 100, 530}, Case{273, true, false, 100, 530},
          Case{274, true, true, 200, 530}, Case{310, true, true, 200, 530}, Case{346, true, true, 200, 530},
          Case{347, true, false, 100, 530}, Case{400, true, false, 100, 530},
          Case{401, false, false, 0, 581}}) {
        StickGameModel model;
        const VipGameCfg row = Row(20);
        Start(model, row);
        // The opening scroll is not zero, so only the change is compared: a walk from 150 to 530
        // moves the view by 380.
        const float before = model.mapPos.Get();
        const auto outcome = Drop(model, test.length);
        EXPECT_EQ(outcome.landed, test.landed) << test.length;
        EXPECT_EQ(outcome.crit, test.crit) << test.length;
        EXPECT_EQ(outcome.points, test.points) << test.length;
        EXPECT_EQ(model.score.Get(), test.points) << test.length;
        EXPECT_EQ(outcome.finished, !test.landed) << "a fall ends the play";
        EXPECT_EQ(model.playerPos.Get(), test.endsAt) << test.length;
        EXPECT_EQ(model.mapPos.Get() - before, test.endsAt - 150) << "the view follows the walk";
        EXPECT_EQ(model.playerStickLength.Get(), 0);
    }
}

TEST(StickGameModelTest, ALandingMovesOnAndTheLastStepWins) {
    StickGameModel model;
    const VipGameCfg row = Row(2);
    Start(model, row);
    LandCentre(model);
    EXPECT_EQ(model.playerMoveStep.Get(), 1);
    EXPECT_EQ(model.playerState.Get(), State::ReadyMove);
    EXPECT_EQ(model.playerPillar.Get().posFromStart, 400) << "the pillar landed on is the character's";
    EXPECT_EQ(model.playerPos.Get(), 530);
    EXPECT_FALSE(model.GetIsWin());

    // This centre landing adds a second 200 points and meets the target of two steps, so the play
    // finishes although he did not fall.
    const auto outcome = Drop(model, model.GetNextPillarDistance(true, true));
    EXPECT_TRUE(outcome.finished) << "the second step wins at once";
    EXPECT_TRUE(model.GetIsWin());
    EXPECT_EQ(model.score.Get(), 400);
    EXPECT_EQ(model.playerState.Get(), State::Moving) << "no next pillar, no new stick";
}

TEST(StickGameModelTest, MarksAddSpinsAndTheProgressCountsDownToThem) {
    StickGameModel model;
    const VipGameCfg row = Row(20, {"5", "10"});
    Start(model, row);
    EXPECT_EQ(model.GetNextAwardStepRemain(), 5);
    LandCentre(model);
    EXPECT_EQ(model.GetNextAwardStepRemain(), 4);
    // Ten landings stay below the target of 20, so the play goes on and every step gets its next
    // pillar.
    for (int step = 2; step <= 10; ++step)
        LandCentre(model);
    EXPECT_EQ(model.lotteryCount.Get(), 1 + 2) << "the fifth and the tenth landing";
    EXPECT_EQ(model.GetNextAwardStepRemain(), 0) << "past the last mark";
}

TEST(StickGameModelTest, ACoinOnTheLandedPillarPaysItsWorthOnce) {
    StickGameModel model;
    const VipGameCfg row = Row(20);
    Start(model, row, 380, true);
    // A length of 300 puts the tip on 480, within 400 to 580. The 100 used further down reaches
    // only 280, in the gap.
    const auto outcome = Drop(model, 300, 7);
    EXPECT_TRUE(outcome.gotCoin);
    EXPECT_EQ(model.vipCoins.Get(), 7);
    EXPECT_FALSE(model.playerPillar.Get().hasCoin);
    ASSERT_EQ(model.GetAwards().size(), 1u);
    EXPECT_EQ(model.GetAwards().front().goodsID, "goods_coin");
    EXPECT_EQ(model.GetAwards().front().goodsCount, "7");

    StickGameModel missed;
    Start(missed, row, 380, true);
    EXPECT_FALSE(Drop(missed, 100, 7).gotCoin) << "a fall collects nothing";
    EXPECT_EQ(missed.vipCoins.Get(), 0);
}

TEST(StickGameModelTest, ARowWithoutFourNumbersKeepsTheLastTuning) {
    StickGameModel model;
    const VipGameCfg tuned = Row(8, {}, {"0", "15", "40", "0.25"});
    model.ResetBeforeStartGame(&tuned, 1);
    EXPECT_EQ(model.stickGrowSpeed, 15);
    EXPECT_EQ(model.nextPillarMinDistance, 40);
    EXPECT_EQ(model.winStep, 8);
    // Three numbers are one too few, and the row is then passed over as a whole: neither its
    // growth of 10 nor its target of 30 replaces the 15 and 8 already held.
    const VipGameCfg broken = Row(30, {}, {"50", "10", "20"});
    model.ResetBeforeStartGame(&broken, 1);
    EXPECT_EQ(model.stickGrowSpeed, 15);
    EXPECT_EQ(model.pillarCenter, 0.25f);
    EXPECT_EQ(model.winStep, 8) << "the target stays with the tuning";
}

TEST(StickGameModelTest, TheDevelopersGodModeFitsEveryStickToTheNextCentre) {
    StickGameModel model;
    const VipGameCfg row = Row(20);
    // Draws of 0 and 200 both give the least gap, since 200 less the width of 180 is just 20; 424
    // gives a gap of 244.
    for (const int draw : {0, 200, 424}) {
        Start(model, row, draw);
        ASSERT_EQ(model.Tick(true, true), Tick::StartGrow) << draw;
        EXPECT_EQ(model.playerStickLength.Get(), model.GetNextPillarDistance(true, true)) << draw;
        EXPECT_EQ(model.Tick(true, true), Tick::Grow) << draw << ": held on, it stays fitted";
        EXPECT_EQ(model.playerStickLength.Get(), model.GetNextPillarDistance(true, true)) << draw;
        ASSERT_EQ(model.Tick(false, true), Tick::Fall) << draw;
        EXPECT_TRUE(model.GetNextMoveInfo()->willCrit) << draw;
        EXPECT_EQ(model.OnMoveFinish(1).points, MiniGameRules::kScorePerPerfect) << draw;
    }
}

} // namespace
} // namespace quorin
