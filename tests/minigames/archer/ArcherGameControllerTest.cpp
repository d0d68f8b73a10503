/*
 * Plays the archer minigame through its window and controller, from the start intro to the result
 * panel or an early close. The shared round fixture starts and closes the game and gathers the
 * results paid out, and the tests compare these with what is shown on screen. Each play has to sit
 * through the intro before a tap counts as a shot, which is why the waits are built from the
 * intro's own length.
 */
#include "minigames/archer/ArcherGameController.h"
#include "minigames/archer/Window_ArcherGame.h"
#include "minigames/framework/MiniGameCommonResultPanel.h"
#include "minigames/framework/MiniGameRoundTest.h"
#include "save/GameDataManager.h"
#include "save/records/vip/VipGameRankUserData.h"
#include "ui/views/WindowManager.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

class ArcherGameControllerTest : public MiniGameRoundTest {
protected:
    ArcherGameControllerTest() : MiniGameRoundTest("Game1001", "Window_ArcherGame") {}

    static ArcherGameController& Archer() { return ArcherGameController::Instance(); }
};

// The score text rises beside an enemy near the screen's left edge, where a long line could be cut
// off.
TEST_F(ArcherGameControllerTest, AHeadShotOnTheLeftStandSaysSoWithinTheScreen) {
    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.6);
    // The first enemy stands on the left: an arrow on its way, struck home in the head.
    Tap(Vec2(320, 760));
    const Ref<Window_ArcherGame> archer =
        WindowManager::Instance().GetActive<Window_ArcherGame>(WindowName::Window_ArcherGame);
    ASSERT_TRUE(archer);
    // Left alone, this early shot would miss and end the play, as the miss test shows. The strike
    // is therefore forced while the arrow is still flying.
    ASSERT_TRUE(archer->StrikeHeadNow());
    Wait(0.5);
    const std::vector<Ref<Node>> floats = Sight::FindShown("MiniGameScoreFloat");
    // Exactly one float must be shown before front() is read, so the measured text is surely this
    // hit's.
    ASSERT_EQ(floats.size(), 1u);
    const Rect words = floats.front()->GetWorldRect();
    const Rect screen = Sight::FindShown("Window_ArcherGame").front()->GetWorldRect();
    EXPECT_GE(words.min.x, screen.min.x) << "\"Head shot! +200\" whole";
    EXPECT_LE(words.max.x, screen.max.x);
    Close();
}

TEST_F(ArcherGameControllerTest, ClosingMidPlayPaysOnceAndLetsTheNextPlayStart) {
    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 1);
    EXPECT_TRUE(IsShown("ArcherGame_Player"));
    EXPECT_TRUE(Archer().IsPlaying());

    // Closes in the middle of the play, with no shot fired and no result panel reached.
    Close();
    EXPECT_FALSE(Archer().GetViewIsVisible());
    EXPECT_FALSE(Archer().IsOpen());
    EXPECT_FALSE(IsShown("Window_ArcherGame"));
    ASSERT_EQ(m_Results.size(), 1u) << "the archer pays what he had when his tower closes";
    EXPECT_EQ(m_Results.front().gameID, "Game1001");

    ExpectASecondCloseDoesNothing();

    // A controller that still thought itself open would refuse this start, as the next test shows,
    // and the player would not appear.
    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 1);
    EXPECT_TRUE(IsShown("ArcherGame_Player")) << "the next start is not ignored";
}

TEST_F(ArcherGameControllerTest, AGameStartedWhileOneIsOpenIsRefused) {
    Start();
    // The second start gets a counter of its own, so a result delivered to the wrong caller would
    // show up.
    int second = 0;
    MiniGameController::Instance().StartGame(
        "Game1001", {&m_Owner, [&second](const MiniGamePlayResultModel&) { ++second; }});
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 1);
    Close();
    // The first play is undisturbed by the refusal and still pays its one result on closing.
    EXPECT_EQ(m_Results.size(), 1u);
    EXPECT_EQ(second, 0) << "the refused start never calls back";
}

TEST_F(ArcherGameControllerTest, AMissEndsThePlayOnTheResultPanelAndRecordsTheScore) {
    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.6);
    // The aim starts low, far under the enemy: a tap as soon as it shows misses.
    Tap(Vec2(320, 760));
    // The panel comes up by itself after the miss; the test does not close the game to get there.
    Until("MiniGameCommonResultPanel", 10);
    EXPECT_FALSE(Archer().IsPlaying());
    const MiniGamePlayResultModel* result = Claim();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->isWin);
    EXPECT_EQ(result->score, 0);
    EXPECT_EQ(result->lotteryBonus, 1) << "the spin that every play starts with";
}

TEST_F(ArcherGameControllerTest, TheAwardsHeadingStandsOnlyOverAwards) {
    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.6);
    Tap(Vec2(320, 760));
    const Ref<MiniGameCommonResultPanel> panel =
        Until("MiniGameCommonResultPanel", 10).Get<MiniGameCommonResultPanel>();
    ASSERT_TRUE(panel);
    Wait(1);
    EXPECT_TRUE(IsShown("Awards"));
    EXPECT_FALSE(IsShown("AwardsCaption"))
        << "a miss at once collects no coin, and no heading stands over nothing";
    EXPECT_TRUE(IsShown("NoAwards")) << "the card says so in the awards' place, and has no hole";

    // Plays the same panel again, now with one award of 5 coins, so the heading must come back and
    // the note must go. This proves that both follow the award list rather than staying as first
    // set.
    panel->Play({}, {DefaultGoods("goods_coin", 5)}, "100", false, false, 1);
    Wait(1);
    EXPECT_TRUE(IsShown("AwardsCaption"));
    EXPECT_FALSE(IsShown("NoAwards"));
    Close();
}

} // namespace
} // namespace quorin
