/*
 * Plays the jumping game through its window in an open cafe, to check that closing it mid-play
 * stops its timer and that a finished play pays once.
 */
#include "minigames/jumping/JumpingGameController.h"
#include "minigames/framework/MiniGameRoundTest.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

class JumpingGameControllerTest : public MiniGameRoundTest {
protected:
    // The tick name lets Ticking() look up the game's timer; with an empty name it would report
    // false whatever the timer did.
    JumpingGameControllerTest()
        : MiniGameRoundTest("Game1005", "Window_JumpingGame", JumpingGameController::kTickName) {}

    static JumpingGameController& Jumping() { return JumpingGameController::Instance(); }
};

TEST_F(JumpingGameControllerTest, ClosingMidJumpStopsTheTickAndLetsTheNextPlayStart) {
    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.3);
    EXPECT_TRUE(Jumping().IsPlaying());
    // The tap starts the first jump and the close follows at once, while the play is still
    // unfinished and so has no result to report.
    Tap(Vec2(320, 760));
    Close();
    EXPECT_FALSE(Jumping().IsOpen());
    EXPECT_FALSE(Ticking()) << "the tick stops with the window";
    EXPECT_FALSE(IsShown("Window_JumpingGame"));
    ExpectASecondCloseDoesNothing();
    EXPECT_TRUE(m_Results.empty());

    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.3);
    EXPECT_TRUE(Jumping().Model().isGameRunning.Get()) << "the next start is not ignored";
    EXPECT_EQ(Jumping().Model().AllBoxes().size(), 1u) << "a fresh stack";
    Close();
}

TEST_F(JumpingGameControllerTest, TheFirstBoxWaitsForTheFirstTapAndALaterOneNotJumpedEndsThePlayAtOnce) {
    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 6);
    EXPECT_TRUE(Jumping().IsPlaying()) << "the first box waits for a newcomer to read the screen";
    EXPECT_FALSE(IsShown("MiniGameCommonResultPanel"));
    Tap(Vec2(320, 760));
    // The tap lands him on the waiting box; the next box does not wait, and reaching him as he
    // stands it ends the play and brings up the panel.
    Until("MiniGameCommonResultPanel", 5);
    Wait(0.1);
    EXPECT_FALSE(Ticking());
    const MiniGamePlayResultModel* result = Claim();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->isWin);
    EXPECT_EQ(result->score, 200) << "the jump onto the waiting box landed in its middle";
    EXPECT_EQ(result->lotteryBonus, 1);
}

} // namespace
} // namespace quorin
