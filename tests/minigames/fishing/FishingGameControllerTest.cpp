/*
 * Plays the fishing game through its controller and window, on the round fixture that the minigame
 * tests share. One test closes the window mid-play and starts again; the other lets the clock run
 * out and claims the result. Both follow the tick timer, the cafe's popups and the number of
 * payments, since a play must pay exactly once however it ends.
 */
#include "minigames/fishing/FishingGameController.h"
#include "core/language/ToLanguage.h"
#include "minigames/framework/MiniGameRoundTest.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/PopQueueHold.h"
#include "ui/root/UIManager.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

class FishingGameControllerTest : public MiniGameRoundTest {
protected:
    FishingGameControllerTest()
        : MiniGameRoundTest("Game1003", "Window_FishingGame", FishingGameController::kTickTimer) {}

    static FishingGameController& Fishing() { return FishingGameController::Instance(); }
};

TEST_F(FishingGameControllerTest, ClosingMidPlayStopsTheClockPaysOnceAndLetsTheNextPlayStart) {
    Start();
    EXPECT_TRUE(Fishing().IsPlaying()) << "the intro holds the cafe's popups too";
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 1);
    // The clock waits for the intro, although IsPlaying is true from the start.
    ASSERT_TRUE(Fishing().Model().gameIsRunning.Get());
    EXPECT_TRUE(Ticking());

    Close();
    EXPECT_FALSE(Ticking()) << "the clock dies with the window";
    EXPECT_FALSE(Fishing().IsOpen());
    EXPECT_FALSE(Fishing().IsPlaying());
    EXPECT_FALSE(IsShown("Window_FishingGame"));
    ASSERT_EQ(m_Results.size(), 1u) << "the pond pays what it had when its window closes";
    EXPECT_EQ(m_Results.front().gameID, "Game1003");
    // Read after the close, so any change a second later could come only from a timer that
    // outlived the window.
    const float left = Fishing().Model().countdown.Get();
    Wait(1);
    EXPECT_FLOAT_EQ(Fishing().Model().countdown.Get(), left) << "nothing runs a closed pond's clock";

    ExpectASecondCloseDoesNothing();

    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 1);
    EXPECT_TRUE(Fishing().Model().gameIsRunning.Get()) << "the next start is not ignored";
}

TEST_F(FishingGameControllerTest, TheClockRunsOutOnTheResultPanelAndTheClaimPaysOnce) {
    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.5);
    // A spin won in the last moments of the play: its notice must not lie over the result.
    UIManager::ShowMessageCenter("Msg_AddGame");
    Wait(0.1);
    EXPECT_TRUE(Sight::ShowsText(ToLanguage("Msg_AddGame")));
    // A popup of the cafe asked for during the round.
    PopManager::Instance().Open(PopName::Pop_Settings);
    // Shortens the play instead of waiting out its full length; the running tick takes the last
    // 0.2 seconds.
    Fishing().Model().countdown.Set(0.2f);
    Until("MiniGameCommonResultPanel", 5);
    Wait(0.1);
    EXPECT_FALSE(Sight::ShowsText(ToLanguage("Msg_AddGame"))) << "the panel says the spins itself";
    // Waits a second longer than the popup queue needs to settle, so a popup still missing is
    // being held, not merely late.
    Wait(PopQueueHold::kSettleFrames / 60.0 + 1);
    EXPECT_FALSE(IsShown("Pop_Settings")) << "the cafe's popups wait while the result is on the screen";
    // The play is already over while the popup still waits, so IsPlaying alone cannot be what
    // holds the queue.
    EXPECT_FALSE(Fishing().IsPlaying());
    EXPECT_FALSE(Ticking());
    const MiniGamePlayResultModel* result = Claim();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->score, 0);
    EXPECT_FALSE(result->isWin) << "nothing caught: the panel says Game Over, not You did it!";
}

} // namespace
} // namespace quorin
