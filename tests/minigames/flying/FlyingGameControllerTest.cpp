/*
 * Plays the flying game through its controller and window, on the same round fixture as the other
 * minigames. The first test closes a flight early and starts another, the second follows a flyer
 * from hovering to the floor and claims the result, and the third measures the drawn pillars. A
 * flight has three stages here: the intro, a hover with the map standing still, and the flight
 * proper, which begins at the first tap.
 */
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
    // The closed flight reports one result straight away, without passing the result panel.
    ASSERT_EQ(m_Results.size(), 1u) << "the flight pays what it had when its window closes";
    EXPECT_EQ(m_Results.front().gameID, "Game1004");
    const float scrolled = Flying().Model().mapPosFromStart.Get();
    Wait(1);
    EXPECT_FLOAT_EQ(Flying().Model().mapPosFromStart.Get(), scrolled) << "nothing steps a closed map";

    ExpectASecondCloseDoesNothing();

    // A close that left the old play marked as open would make this second start do nothing.
    Start();
    EXPECT_TRUE(Flying().IsPlaying())
        << "the next start is not ignored, and its intro holds the cafe's popups";
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.2);
    EXPECT_TRUE(Flying().Model().gameIsRunning.Get());
}

TEST_F(FlyingGameControllerTest, TheFlyerHoversUntilTheFirstTapAndLeftAloneAfterItFallsToTheFloor) {
    Start();
    // Six seconds without a tap would be ample for a flyer that was already falling to reach the
    // floor.
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 6);
    // Nobody taps yet: the flyer waits in the air and the map stands still.
    EXPECT_TRUE(Flying().IsPlaying());
    EXPECT_TRUE(Flying().Model().Hovering());
    EXPECT_FLOAT_EQ(Flying().Model().PlayerPos().y, FlyingGameModel::kPlayerStart.y);
    EXPECT_FLOAT_EQ(Flying().Model().mapPosFromStart.Get(), 0);
    EXPECT_FALSE(IsShown("MiniGameCommonResultPanel"));
    // One tap and no more: the flyer rises, then drops to the floor before the first pillar.
    Tap(Vec2(320, 760));
    EXPECT_FALSE(Flying().Model().Hovering());
    Until("MiniGameCommonResultPanel", 5);
    EXPECT_FALSE(Flying().IsPlaying());
    // Both the floor and a pillar end the flight, and this flag is what tells them apart.
    EXPECT_FALSE(Flying().Model().playerIsHitCol.Get()) << "the floor is no pillar";
    // Read once the panel is up, so a map that went on scrolling behind it would show after the
    // wait.
    const float scrolled = Flying().Model().mapPosFromStart.Get();
    Wait(1);
    EXPECT_FLOAT_EQ(Flying().Model().mapPosFromStart.Get(), scrolled) << "an ended flight's map stands still";
    const MiniGamePlayResultModel* result = Claim();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->isWin);
    EXPECT_EQ(result->score, 0);
    EXPECT_EQ(result->lotteryBonus, 1) << "the spin that every play starts with";
}

TEST_F(FlyingGameControllerTest, TheFinishFlagNarrowsNoGap) {
    Start();
    const std::vector<Ref<Node>> windows = Sight::FindShown("Window_FlyingGame");
    ASSERT_FALSE(windows.empty());
    const Ref<Node> pillars = windows.front()->FindDescendant("Pillars");
    ASSERT_TRUE(pillars);
    // The comparison is strict, so rectangles that only share an edge do not overlap and a flag
    // may touch the border of the gap.
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    int flags = 0;
    // Each pair carries a Flag node, and just the active one is shown and needs measuring.
    for (const Ref<Node>& pair : pillars->GetChildren()) {
        const Ref<Node> flag = pair->FindDescendant("Flag");
        ASSERT_TRUE(flag);
        if (!flag->IsActive())
            continue;
        ++flags;
        // The way through: between the caps, over the pillars' width and as far again on each side, where a
        // flyer looks for room as he comes in and as he leaves.
        const Rect bottom = pair->FindDescendant("Bottom/Cap")->GetWorldRect();
        const Rect top = pair->FindDescendant("Top/Cap")->GetWorldRect();
        const Rect body = pair->FindDescendant("Bottom/Body")->GetWorldRect();
        // Whichever way the world's y runs.
        const bool up = bottom.min.y < top.min.y;
        // Widens the gap by one cap on each side: a cap from x = 100 to 180 gives a gap from 20 to
        // 260.
        const float width = bottom.max.x - bottom.min.x;
        // The gap runs from the inner edge of one cap to that of the other. With the bottom cap at
        // y 200 to 240 and the top one at 500 to 540 it is 240 to 500, and with the axis reversed
        // the other branch picks the same two edges.
        const Rect gap{{bottom.min.x - width, up ? bottom.max.y : top.max.y},
                       {bottom.max.x + width, up ? top.min.y : bottom.min.y}};
        const float cap = bottom.max.y - bottom.min.y;
        // A gap that came out thin or inverted would overlap nothing and let the flag check pass
        // for no reason. With caps 40 high it must exceed 160.
        ASSERT_GT(gap.max.y - gap.min.y, 4 * cap) << "the gap between the caps";
        const Rect shown = flag->GetWorldRect();
        EXPECT_FALSE(overlaps(shown, gap)) << "the flag stands in the last gap";
        // The flag's foot is compared with the outer end of the lower pillar's body, give or take
        // a quarter of a cap.
        EXPECT_NEAR(up ? shown.min.y : shown.max.y, up ? body.min.y : body.max.y, cap / 4)
            << "it stands on the ground";
    }
    // Without this count the loop would also pass if no flag were shown at all.
    EXPECT_EQ(flags, 1) << "the last pair alone has the flag";
}

} // namespace
} // namespace quorin
