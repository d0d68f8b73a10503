#include "minigames/flying/FlyingGameController.h"
#include "minigames/framework/MiniGameRoundTest.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

class FlyingGameControllerTest : public MiniGameRoundTest {
protected:
    FlyingGameControllerTest()
        : MiniGameRoundTest("Game1004", "Window_FlyingGame", FlyingGameController::kTickTimer) {}

    static FlyingGameController& Flying() { return FlyingGameController::Instance(); }
};

TEST_F(FlyingGameControllerTest, ClosingMidFlightStopsTheTickPaysOnceAndLetsTheNextPlayStart) {
    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.2);
    ASSERT_TRUE(Flying().IsPlaying());
    EXPECT_TRUE(Ticking());
    EXPECT_TRUE(Flying().Model().gameIsRunning.Get());

    Close();
    EXPECT_FALSE(Ticking()) << "the tick dies with the window";
    EXPECT_FALSE(Flying().IsOpen());
    EXPECT_FALSE(Flying().IsPlaying());
    EXPECT_FALSE(IsShown("Window_FlyingGame"));
    ASSERT_EQ(m_Results.size(), 1u) << "the flight pays what it had when its window closes";
    EXPECT_EQ(m_Results.front().gameID, "Game1004");
    const float scrolled = Flying().Model().mapPosFromStart.Get();
    Wait(1);
    EXPECT_FLOAT_EQ(Flying().Model().mapPosFromStart.Get(), scrolled) << "nothing steps a closed map";

    ExpectASecondCloseDoesNothing();

    Start();
    EXPECT_TRUE(Flying().IsPlaying())
        << "the next start is not ignored, and its intro holds the cafe's popups";
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.2);
    EXPECT_TRUE(Flying().Model().gameIsRunning.Get());
}

TEST_F(FlyingGameControllerTest, AFlightLeftAloneFallsToTheFloorAndEndsOnTheResultPanel) {
    Start();
    // Nobody taps: the flyer drops from its start to the floor before the first pillar.
    Until("MiniGameCommonResultPanel", MiniGameCommonStartIntro::kIntroSeconds + 5);
    EXPECT_FALSE(Flying().IsPlaying());
    EXPECT_FALSE(Flying().Model().playerIsHitCol.Get()) << "the floor is no pillar";
    const float scrolled = Flying().Model().mapPosFromStart.Get();
    Wait(1);
    EXPECT_FLOAT_EQ(Flying().Model().mapPosFromStart.Get(), scrolled) << "an ended flight's map stands still";
    const MiniGamePlayResultModel* result = Claim();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->isWin);
    EXPECT_EQ(result->score, 0);
    EXPECT_EQ(result->lotteryBonus, 1) << "the spin that every play starts with";
}

} // namespace
} // namespace quorin
