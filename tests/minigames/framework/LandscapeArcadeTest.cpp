/*
 * Starts each arcade game in a window of 1280 by 720 and checks that the hall's buttons, which
 * could be tapped before, take no tap while the game is open.
 */
#include "minigames/vip/MiniGameController.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <string>

namespace quorin {
namespace {

/// The cafe in a landscape window, wider than any phone, where an arcade game's column leaves the sides open.
class LandscapeArcadeTest : public GameTest {
protected:
    // Set in the constructor because the test framework runs it before SetUp.
    LandscapeArcadeTest() { Options().game.screenSize = {1280, 720}; }
};

TEST_F(LandscapeArcadeTest, AnArcadeGameCoversTheHallsButtonsBesideItsColumn) {
    struct Case {
        std::string gameID;
        std::string window;
    };
    Play("enter\nregulars\nwait 0.5");
    const std::string kHallButtons[] = {"Btn_Mission", "Btn_Bag", "Btn_Menu", "Btn_Accel"};
    // Without this check a missing or renamed button would let the later checks pass for nothing.
    for (const std::string& button : kHallButtons)
        ASSERT_TRUE(FindTapPoint(button)) << button << " is tapped in the hall";

    // Declared outside the loop so that the address given to each start stays valid for the whole
    // test.
    Object owner;
    for (const Case& game : {Case{"Game1001", "Window_ArcherGame"}, Case{"Game1002", "Window_StickGame"},
                             Case{"Game1003", "Window_FishingGame"}, Case{"Game1004", "Window_FlyingGame"},
                             Case{"Game1005", "Window_JumpingGame"}}) {
        SCOPED_TRACE(game.window);
        MiniGameController::Instance().StartGame(game.gameID,
                                                 {&owner, [](const MiniGamePlayResultModel&) {}});
        Until(game.window);
        Wait(5); // past the game's introduction, into its play
        for (const std::string& button : kHallButtons)
            EXPECT_FALSE(FindTapPoint(button)) << button << " takes a tap beside the game";
        // Closed before the next start, so that a window left open cannot cover the buttons in the
        // next game's place.
        MiniGameController::Instance().CloseGame(game.gameID);
        Wait(1);
    }
}

} // namespace
} // namespace quorin
