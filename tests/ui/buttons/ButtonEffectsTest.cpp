/*
 * Runs buttons built from named templates through their animations and samples scale or rotation
 * at chosen moments. Each check depends on the time run before it, so changing one wait shifts the
 * samples that follow in the same cycle.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "support/AppTest.h"
#include "ui/buttons/UIButton.h"

namespace quorin {
namespace {

class ButtonEffectsTest : public AppTest {
protected:
    static Node& Make(const char* name) { return App::Get<Assets>().GetTemplate(name).Instantiate(); }
};

TEST_F(ButtonEffectsTest, AnExpandingButtonGrowsFromNothingAtEveryShowingAndThenBreathes) {
    Node& button = Make("ExpandingButton");
    for (int showing = 0; showing < 2; ++showing) {
        RunFrames();
        EXPECT_LT(button.GetScale().x, 0.2f) << showing;
        RunSeconds(0.5);
        EXPECT_NEAR(button.GetScale().x, 1, 0.02f) << showing;
        RunSeconds(0.5);
        EXPECT_GT(button.GetScale().x, 1.02f) << "breathing " << showing;
        // Hiding in mid-breath must put the scale back to 1 at once, with no frame run in between.
        // Showing it again starts the second pass.
        button.SetActive(false);
        EXPECT_EQ(button.GetScale(), Vec2(1)) << "at rest while hidden";
        button.SetActive(true);
    }
}

TEST_F(ButtonEffectsTest, AShakingButtonSwingsForHalfASecondThenRestsTwo) {
    // Ten legs of 0.05 s: out to 30 degrees, eight swings, and back; then a rest of 2 s.
    Node& button = Make("ShakingButton");
    RunSeconds(0.05);
    EXPECT_NEAR(button.GetRotation(), 30, 1);
    RunSeconds(0.3);
    EXPECT_GT(std::abs(button.GetRotation()), 5) << "still swinging";
    RunSeconds(0.3);
    EXPECT_NEAR(button.GetRotation(), 0, 0.5f) << "resting";
    RunSeconds(1.5);
    EXPECT_NEAR(button.GetRotation(), 0, 0.5f) << "still resting";
    // 0.05 + 0.3 + 0.3 + 1.5 + 0.45 = 2.6 s, which is 0.1 s into the swing that begins at 2.5 s.
    RunSeconds(0.45);
    EXPECT_GT(std::abs(button.GetRotation()), 5) << "swinging again";
}

} // namespace
} // namespace quorin
