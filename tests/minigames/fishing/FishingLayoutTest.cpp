#include "minigames/fishing/FishingGameController.h"
#include "minigames/framework/MiniGameCommonStartIntro.h"
#include "minigames/vip/MiniGameController.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <string>

namespace quorin {
namespace {

/// The pond on a phone's shape, a desktop window's and a tall phone's.
class FishingLayoutTest : public GameTest, public testing::WithParamInterface<Vec2> {
protected:
    FishingLayoutTest() { Options().game.screenSize = GetParam(); }
};

// The row of fish caught hung from the frame, where on a window of the phone's shape it lay across the
// angler's face and under the pill that counts the fish to the next spin.
TEST_P(FishingLayoutTest, TheFishCaughtLieClearOfTheAnglerAndTheFrame) {
    Play("enter\nregulars\nwait 0.5");
    Object owner;
    MiniGameController::Instance().StartGame("Game1003", {&owner, [](const MiniGamePlayResultModel&) {}});
    Until("Window_FishingGame");
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.5);
    Play("fish 2\nwait 2.5");

    const auto icons = Sight::FindShown("FishingGame_GotFish");
    ASSERT_EQ(icons.size(), 2u);
    for (const std::string_view other : {"Angler", "Progress", "Score", "Goal", "ControlButton", "Pier"}) {
        const auto shown = Sight::FindShown(other);
        ASSERT_FALSE(shown.empty()) << other;
        for (const Ref<Node>& icon : icons)
            EXPECT_FALSE(icon->GetWorldRect().Overlaps(shown.front()->GetWorldRect()))
                << "a fish caught lies over " << other;
    }
    MiniGameController::Instance().CloseGame("Game1003");
    Wait(1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FishingLayoutTest,
                         testing::Values(Vec2(640, 1136), Vec2(1280, 720), Vec2(1080, 2400)));

} // namespace
} // namespace quorin
