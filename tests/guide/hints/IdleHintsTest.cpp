#include "economy/goods/GoodsBagUtility.h"
#include "engine/scene/FrameClock.h"
#include "guide/manager/GuideManager.h"
#include "guide/tips/GuideHandTips.h"
#include "guide/tutorials/HudControls.h"
#include "screens/buttons/TutorialMissionButtons.h"
#include "support/GameTest.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"

namespace quorin {
namespace {

/// A player who stands in the hall and taps nothing. Customers queue at the counter and nobody wishes for
/// a game, so the hint that comes is the one on the mission button, every half minute.
class IdleHintsTest : public GameTest {
protected:
    static constexpr double kMissionHintCycle = 32;

    static std::optional<Vec2> HandPoint() { return GuideManager::Instance().GetHandTips()->GetTapPoint(); }
    static bool IsHandShown() { return HandPoint().has_value(); }

    /// New kinds of customers are announced one after the other.
    void WelcomeEveryone() {
        static constexpr std::string_view kWelcome = "Pop_NewCusEnter/Body/Buttons/Welcome";
        constexpr int kMostAnnouncements = 20;
        constexpr double kPatience = 6;
        for (int i = 0; i < kMostAnnouncements &&
                        WaitFor([this] { return FindTapPoint(kWelcome).has_value(); }, kPatience);
             ++i)
            Tap(kWelcome);
    }
};

TEST_F(IdleHintsTest, TheHandNudgesOnlyANewPlayerWhoIsFreeToAct) {
    Play("enter");
    WelcomeEveryone();
    Play("open Pop_Mission");
    EXPECT_FALSE(WaitFor(IsHandShown, kMissionHintCycle)) << "with a popup open";

    // The hint that fell due meanwhile comes as soon as the popup is gone.
    PopManager::Instance().CloseAll();
    ASSERT_TRUE(WaitFor(IsHandShown, 3));
    const Vec2 button = GuideHandTips::MiddleOf(ButtonOf<FuncButton_TutorialMission>()->GetNode());
    EXPECT_LT(glm::distance(*HandPoint(), button), 0.5f);
    EXPECT_TRUE(WaitFor([] { return !IsHandShown(); }, 8)) << "a hint taps a few times and stops";
    EXPECT_TRUE(WaitFor(IsHandShown, kMissionHintCycle)) << "and comes again";

    GoodsBagUtility::VIP().Set(51, MathOperator::SetValue);
    WelcomeEveryone();
    EXPECT_FALSE(WaitFor(IsHandShown, kMissionHintCycle + 8)) << "with more than fifty members";
}

} // namespace
} // namespace quorin
