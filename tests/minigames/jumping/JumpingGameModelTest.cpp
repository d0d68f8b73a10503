/*
 * Checks the jumping game's rules by ticking the model with chosen frame times and a fixed random
 * draw. Boxes slide in from alternate sides, and each tick moves the jump and the box together and
 * reports a landing, a death, a box sent, a coin, a spin or a win. The helpers start a play, bring
 * a box to a set distance and run on to the next event, so that a test can tap at an exact moment.
 * Where only the boxes matter, the tests lift the jumper out of reach by setting his height
 * directly.
 */
#include "minigames/jumping/JumpingGameModel.h"
#include "config/vip/VipGameCfgs.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Action = JumpingGameModel::PlayerAction;
// At this frame a box of speed 20 moves 20 x 0.2 = 4 units a tick, or 240 a second, the figure the
// timing tests count on.
constexpr float kFrame = 1.0f / 60;
constexpr float kMapWidth = 640;

// The speeds are the slowest and the fastest a box may have. Making them equal by default gives
// every box the same speed whatever is drawn.
VipGameCfg Row(int boxes, std::vector<std::string> marks = {},
               std::vector<std::string> speeds = {"20", "20"}) {
    VipGameCfg row;
    row.ID = "Game1005";
    row.Value = boxes;
    row.GameParams = std::move(speeds);
    row.AddLotteryNumCondition = std::move(marks);
    return row;
}

/// A running play whose draws are all `draw`: no coins at 1, coins everywhere at 0. The first box comes on
/// like the others unless `firstBoxWaits`.
void Start(JumpingGameModel& model, const VipGameCfg& row, float draw = 1, bool firstBoxWaits = false) {
    // The draw and the first box's wait are set before the reset, which leaves both as they are.
    // With the wait cleared the first box can kill a standing jumper.
    model.roll = [draw] { return draw; };
    if (!firstBoxWaits)
        model.firstBoxWait.reset();
    model.ResetBeforeGameStart(&row, 1, kMapWidth, 3);
    model.StartRunning();
}

/// Ticks until the moving box's leading edge is `ahead` units short of the jumper's shoulder, or it stops.
void BringBoxTo(JumpingGameModel& model, float ahead) {
    // Gives up after 600 frames, ten seconds. A failure reported here returns from this helper but
    // does not stop the test that called it.
    for (int frame = 0; frame < 600; ++frame) {
        // Fetched anew in each pass, since a tick may send the next box. A box must be on its way
        // when this is called, as the pointer is used unchecked.
        const JumpingGameModel::Box* box = model.GetMovingBox();
        const Rect player = model.PlayerRect();
        // Measured between the edges that face each other: the right edge of a box from the left,
        // the left edge of one from the right. It shrinks as the box comes on, from either side.
        const float gap =
            box->boxIsLeft ? player.min.x - (box->x.Get() + box->width) : box->x.Get() - player.max.x;
        if (gap <= ahead || box->hasFixed.Get())
            return;
        model.MTick(kFrame);
    }
    FAIL() << "the box never came";
}

/// Ticks until something happens, at most `seconds`.
JumpingGameModel::TickOutcome RunUntilEvent(JumpingGameModel& model, float seconds = 3) {
    for (float elapsed = 0; elapsed < seconds; elapsed += kFrame) {
        const auto outcome = model.MTick(kFrame);
        if (outcome.landed || outcome.died)
            return outcome;
    }
    // Time ran out: this outcome is neither landed nor died, so a caller that expects one of them
    // has to check for it.
    return {};
}

TEST(JumpingGameModelTest, TheJumpRisesToItsTopAtHalfTimeAndCountsAsComingDownFromHalfItsHeight) {
    JumpingGameModel model;
    const VipGameCfg row = Row(25);
    model.ResetBeforeGameStart(&row, 1, kMapWidth, 1);
    model.isGameRunning.Set(true);
    ASSERT_TRUE(model.MJump());
    EXPECT_FALSE(model.MJump()) << "a tap during a jump does nothing";
    struct Case {
        float at;
        float height;
        Action action;
    };
    // 4t(1 - t) of the jump's 220, from 410.
    float elapsed = 0;
    // The whole jump takes 0.9 s, and t is the share of it gone by. At 0.2 s t is 0.222 and the
    // height 4 x 0.222 x 0.778 = 0.691 of the full 220: he is still rising, but past half the
    // height he already counts as coming down.
    for (const Case& test :
         {Case{0.1f, 410 + 220 * 0.395f, Action::JumpingUp},
          Case{0.2f, 410 + 220 * 0.691f, Action::JumpingDown}, Case{0.45f, 630, Action::JumpingDown},
          Case{0.75f, 410 + 220 * 0.555f, Action::JumpingDown}, Case{0.9f, 410, Action::Idle}}) {
        // The times in the table count from the tap, so each tick is given only the difference
        // from the one before.
        model.MTick(test.at - elapsed);
        elapsed = test.at;
        EXPECT_NEAR(model.playerHeight.Get(), test.height, 0.5) << test.at;
        EXPECT_EQ(model.playerAction.Get(), test.action) << test.at;
    }
    EXPECT_TRUE(model.MJump()) << "standing again";
}

TEST(JumpingGameModelTest, BoxesComeFromBothSidesInTurnAndStopInTheMiddle) {
    JumpingGameModel model;
    const VipGameCfg row = Row(25, {}, {"18", "25"});
    Start(model, row);
    ASSERT_EQ(model.AllBoxes().size(), 1u);
    const auto& first = *model.AllBoxes().front();
    EXPECT_TRUE(first.boxIsLeft);
    // Just out of sight: a box is 170 wide, so its right edge starts at the map's left edge.
    EXPECT_EQ(first.x.Get(), -170);
    EXPECT_EQ(first.y, 410);
    EXPECT_EQ(model.boxMoveSpeed, 18) << "the first boxes at the slowest speed";
    model.MTick(kFrame);
    EXPECT_NEAR(first.x.Get(), -170 + 18 * 0.2f, 0.001) << "speed x 0.2 a tick";

    // The jumper stays up out of its way: it stops in the middle and sends the next at once.
    model.playerHeight.Set(10000);
    model.playerAction.Set(Action::JumpingDown);
    JumpingGameModel::TickOutcome sent;
    // At 18 x 0.2 = 3.6 units a tick the way from -170 to 235 takes about 113 ticks, well within
    // the limit.
    for (int frame = 0; frame < 200 && sent.sentBox < 0; ++frame)
        sent = model.MTick(kFrame);
    EXPECT_EQ(sent.sentBox, 1);
    EXPECT_EQ(first.x.Get(), 320 - 85);
    EXPECT_TRUE(first.hasFixed.Get());
    const auto& second = *model.AllBoxes().back();
    EXPECT_FALSE(second.boxIsLeft) << "the next from the right";
    EXPECT_EQ(second.x.Get(), kMapWidth);
    EXPECT_EQ(second.y, 410 + 120);
    EXPECT_EQ(model.mapScrollHeight.Get(), 120);
}

TEST(JumpingGameModelTest, LaterBoxesComeAtADrawnSpeedWithinTheBounds) {
    JumpingGameModel model;
    const VipGameCfg row = Row(25, {}, {"18", "25"});
    Start(model, row, 0.5f);
    model.playerHeight.Set(100000);
    model.playerAction.Set(Action::JumpingDown);
    // Landing on each box in turn lets the next one move.
    for (int box = 0; box < 6; ++box) {
        // The first four boxes keep the slowest speed. After them the draw picks a point between
        // the bounds: 18 + 0.5 x (25 - 18) = 21.5.
        EXPECT_EQ(model.boxMoveSpeed, box < 4 ? 18 : 21.5f) << "box " << box;
        for (int frame = 0; frame < 200 && !model.GetMovingBox()->hasFixed.Get(); ++frame)
            model.MTick(kFrame);
        model.playerLandBoxIndex.Set(box);
    }
}

TEST(JumpingGameModelTest, WhenTheTapComesDecidesBetweenPerfectLandingAndFall) {
    struct Case {
        /// Seconds before the box would reach the jumper.
        float lead;
        bool landed;
        bool perfect;
        int score;
    };
    // At speed 20 the box runs 240 units a second; a jump lands 0.75 s after the tap.
    for (const Case& test :
         {Case{0.02f, false, false, 0}, Case{0.2f, true, true, 200}, Case{0.25f, true, true, 200},
          Case{0.45f, true, false, 100}, Case{0.55f, true, false, 100}, Case{1.1f, false, false, 0}}) {
        JumpingGameModel model;
        const VipGameCfg row = Row(25);
        Start(model, row);
        // A lead of 0.2 s is 48 units. During the 0.75 s jump the box covers 180, so its front
        // ends 132 past his near shoulder. For a jumper 80 wide that is 92 past his middle,
        // leaving 78 behind it: more than 68 on both sides, hence perfect. A lead of 0.45 s leaves
        // only 32 in front, a plain landing.
        BringBoxTo(model, test.lead * 240);
        ASSERT_TRUE(model.MJump());
        // A tap 0.02 s ahead is too late to clear the box. One 1.1 s ahead is too early: the jump
        // is over after 0.9 s, and the box meets him standing.
        const auto outcome = RunUntilEvent(model);
        EXPECT_EQ(outcome.landed, test.landed) << test.lead;
        EXPECT_EQ(outcome.died, !test.landed) << test.lead;
        EXPECT_EQ(outcome.landing.isCrit, test.perfect) << test.lead;
        EXPECT_EQ(model.score.Get(), test.score) << test.lead;
        if (test.landed) {
            EXPECT_EQ(model.playerHeight.Get(), 410 + 120) << "on the box's top";
            EXPECT_EQ(model.playerLandBoxIndex.Get(), 0);
            EXPECT_EQ(model.playerAction.Get(), Action::Idle);
        } else {
            EXPECT_FALSE(model.isGameRunning.Get());
            // His left edge is right of the middle of a box from the left.
            EXPECT_EQ(model.playerAction.Get(), Action::DeadToRight) << test.lead;
        }
    }
}

TEST(JumpingGameModelTest, ABoxReachingTheStandingJumperEndsThePlay) {
    JumpingGameModel model;
    const VipGameCfg row = Row(25);
    Start(model, row);
    const auto outcome = RunUntilEvent(model);
    EXPECT_TRUE(outcome.died);
    EXPECT_FALSE(model.isGameRunning.Get());
    EXPECT_FALSE(model.GetIsWin());
    // The death has already finished the play, so a second finish must report that it changed
    // nothing.
    EXPECT_FALSE(model.FinishGame()) << "once";
}

TEST(JumpingGameModelTest, TheFirstBoxWaitsBesideTheJumperForHisFirstJump) {
    for (const float late : {0.0f, 0.4f, 5.0f}) {
        JumpingGameModel model;
        const VipGameCfg row = Row(25);
        Start(model, row, 1, true);
        // However long the newcomer takes to read the screen, the box stands beside him.
        BringBoxTo(model, JumpingGameModel::kFirstBoxWait + 1);
        for (float elapsed = 0; elapsed < late + 3; elapsed += kFrame)
            ASSERT_FALSE(model.MTick(kFrame).died) << late;
        const JumpingGameModel::Box& first = *model.GetMovingBox();
        EXPECT_FLOAT_EQ(first.x.Get() + first.width,
                        model.PlayerRect().min.x - JumpingGameModel::kFirstBoxWait)
            << late;
        EXPECT_FALSE(first.hasFixed.Get());
        EXPECT_TRUE(model.WaitingForFirstJump());

        ASSERT_TRUE(model.MJump());
        EXPECT_FALSE(model.WaitingForFirstJump());
        // The box moves on only with the jump, so the result is the same however late the tap
        // came.
        const auto outcome = RunUntilEvent(model);
        EXPECT_TRUE(outcome.landed) << late;
        EXPECT_TRUE(outcome.landing.isCrit) << late << ": the tap on the waiting box lands in its middle";
        EXPECT_EQ(model.score.Get(), 200) << late;

        // The next box waits for nobody.
        EXPECT_TRUE(RunUntilEvent(model).died) << late;
    }
}

TEST(JumpingGameModelTest, TheLandingZoneAndThePerfectMiddle) {
    struct Case {
        float centerX;
        float bottom;
        bool lands;
        bool perfect;
    };
    // The box spans 100 to 270 with its middle at 185. The second argument of IsLandOnBox is the
    // share of the width cut off at each side: 0.4 x 170 = 68 leaves 168 to 202 for a perfect
    // landing, both ends excluded.
    JumpingGameModel::Box box;
    box.x.Set(100);
    box.y = 0;
    // Any landing needs the middle strictly over the box; a perfect one within 68 of either edge, strictly.
    for (const Case& test :
         {Case{100, 100, false, false}, Case{101, 100, true, false}, Case{168, 100, true, false},
          Case{169, 100, true, true}, Case{185, 61, true, true}, Case{201, 119, true, true},
          Case{202, 100, true, false}, Case{269, 100, true, false}, Case{270, 100, false, false},
          Case{185, 60, false, false}, Case{185, 180, false, false}}) {
        // Only the middle of the rectangle decides sideways, so the corner is set back by half its
        // width of 80. Its foot must be more than 60 above the box's base: 61 lands and 60 does
        // not.
        const Rect rect = Rect::FromCorner({test.centerX - 40, test.bottom}, {80, 110});
        EXPECT_EQ(box.IsLandOnBox(rect, 0), test.lands) << test.centerX << ", " << test.bottom;
        EXPECT_EQ(box.IsLandOnBox(rect, 0.4f), test.perfect) << test.centerX << ", " << test.bottom;
    }
}

TEST(JumpingGameModelTest, CoinsMarksAndTheWinningBox) {
    JumpingGameModel model;
    const VipGameCfg row = Row(2, {"1", "5"});
    Start(model, row, 0);
    // Marks are box indexes here, counted from 0. Before any landing the index is -1, so the mark
    // at 1 is 1 - (-1) = 2 boxes away.
    EXPECT_EQ(model.GetNextWillClaimLottery(), 2) << "from the ground, index -1";
    // 48 units are a lead of 0.2 s, which lands him in the middle of the box.
    BringBoxTo(model, 48);
    model.MJump();
    ASSERT_TRUE(RunUntilEvent(model).landed);
    EXPECT_EQ(model.vipCoins.Get(), 0) << "the first box never carries a coin";
    EXPECT_EQ(model.GetNextWillClaimLottery(), 1);
    EXPECT_FALSE(model.GetIsWin());

    BringBoxTo(model, 48);
    model.MJump();
    const auto outcome = RunUntilEvent(model);
    ASSERT_TRUE(outcome.landed);
    EXPECT_TRUE(outcome.gotCoin);
    EXPECT_EQ(model.vipCoins.Get(), 3);
    EXPECT_TRUE(outcome.addedSpin) << "box 1 is a mark";
    EXPECT_EQ(model.lotteryCount.Get(), 2);
    EXPECT_TRUE(outcome.won) << "two boxes to land on";
    EXPECT_TRUE(model.GetIsWin());
    EXPECT_FALSE(model.isGameRunning.Get());
    // The position is taken after the win, so that the tick below can show that a finished play
    // moves no box.
    const float x = model.AllBoxes().back()->x.Get();
    model.MTick(kFrame);
    EXPECT_EQ(model.AllBoxes().back()->x.Get(), x) << "nothing moves after the win";
    ASSERT_EQ(model.GetAwards().size(), 1u);
    EXPECT_EQ(model.GetAwards().front().goodsCount, "3");
}

TEST(JumpingGameModelTest, InTheDevelopersGodModeABoxPassesThroughTheStandingJumper) {
    JumpingGameModel model;
    const VipGameCfg row = Row(25);
    Start(model, row);
    // Ten seconds: the first box slides through him and stops in the middle, around him.
    for (int frame = 0; frame < 600; ++frame)
        ASSERT_FALSE(model.MTick(kFrame, true).died) << frame;
    EXPECT_TRUE(model.isGameRunning.Get());
    EXPECT_EQ(model.playerAction.Get(), Action::Idle);
    // The second box was sent when the first stopped, but it holds back until he has landed on the
    // first, so no third one follows.
    ASSERT_EQ(model.AllBoxes().size(), 2u);
    EXPECT_TRUE(model.AllBoxes().front()->hasFixed.Get());
    EXPECT_EQ(model.score.Get(), 0) << "passing through is no landing";
    // A jump out of it comes down on its top, and the play goes on.
    ASSERT_TRUE(model.MJump());
    bool landed = false;
    // Sixty frames are one second, enough for the whole jump of 0.9 s.
    for (int frame = 0; frame < 60 && !landed; ++frame)
        landed = model.MTick(kFrame, true).landed;
    EXPECT_TRUE(landed);
    EXPECT_EQ(model.playerLandBoxIndex.Get(), 0);
    EXPECT_EQ(model.GetMovingBox()->index, 1);
}

} // namespace
} // namespace quorin
