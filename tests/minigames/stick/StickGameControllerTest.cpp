/*
 * Plays the stick game through its window, with holds and waits, and checks two ways a play can
 * stop: the window closed midway, and a stick that misses. Each test starts a round through the
 * shared fixture and waits half a second past the intro, because the play runs only after it. The
 * controller is one shared instance, so its state can still be asked for once the window is gone.
 */
#include "minigames/stick/StickGameController.h"
#include "minigames/framework/MiniGameRoundTest.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

class StickGameControllerTest : public MiniGameRoundTest {
protected:
    StickGameControllerTest()
        : MiniGameRoundTest("Game1002", "Window_StickGame", StickGameController::kTickName) {}

    static StickGameController& Stick() { return StickGameController::Instance(); }
};

TEST_F(StickGameControllerTest, ClosingMidPlayStopsTheTickAndLetsTheNextPlayStart) {
    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.5);
    EXPECT_TRUE(Stick().IsPlaying());
    EXPECT_TRUE(Ticking());
    // A stick on its way down when the window goes: its delayed walk must go with it.
    Hold(Vec2(320, 760), 0.6);

    Close();
    EXPECT_FALSE(Stick().IsOpen()) << "the open flag is cleared";
    EXPECT_FALSE(Stick().GetViewIsVisible());
    EXPECT_FALSE(Ticking()) << "the tick stops with the window";
    EXPECT_FALSE(IsShown("Window_StickGame"));

    ExpectASecondCloseDoesNothing();
    EXPECT_TRUE(m_Results.empty()) << "an unfinished play pays nothing";

    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.5);
    EXPECT_TRUE(Stick().IsPlaying()) << "the next start is not ignored";
    EXPECT_TRUE(Ticking());
    Close();
}

TEST_F(StickGameControllerTest, AShortStickEndsThePlayOnTheResultPanelAndPaysOnce) {
    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.5);
    // A tap is one tick's stick, far short of any pillar.
    Hold(Vec2(320, 760), 0.06);
    Until("MiniGameCommonResultPanel", 10);
    EXPECT_FALSE(Ticking());
    // The score is 0 and one spin is still paid: it is the spin a play begins with, not one earned
    // by landing.
    const MiniGamePlayResultModel* result = Claim();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->isWin);
    EXPECT_EQ(result->score, 0);
    EXPECT_EQ(result->lotteryBonus, 1);
}

} // namespace
} // namespace quorin
