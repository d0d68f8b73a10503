#include "guide/manager/GuideManager.h"

#include "core/lifecycle/GameLifecycle.h"
#include "engine/assets/Assets.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Image.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "guide/manager/BaseGuidePoint.h"
#include "guide/manager/CGuideHelper.h"
#include "guide/manager/GuideMask.h"
#include "guide/tips/GuideHandTips.h"
#include "guide/tips/GuideTextTips.h"
#include "playtest/EnterGame.h"
#include "support/GameTest.h"
#include "ui/popups/PopBase.h"
#include "ui/popups/PopManager.h"
#include "ui/root/UIManager.h"
#include "ui/tools/SortingOrderLayerTool.h"

namespace quorin {
namespace {

/// The group that the test template's points belong to.
constexpr GuideGroupType kLesson = GuideGroupType::Sponsor;

class GuideManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadGame();
    }

    static GuideManager& Guide() { return GuideManager::Instance(); }
    static void PlaceLesson() {
        App::Get<Assets>().GetTemplate("Lesson").Instantiate(UIManager::Instance().GetPopParent());
    }
    bool StartLesson() {
        return Guide().StartGuide(
            kLesson,
            {&Guide(), [this](BaseGuidePoint& point) { m_Story += point.GetNode().GetName() + " "; }},
            {&Guide(), [this] { m_Story += "end"; }});
    }

    std::string m_Story;
};

TEST_F(GuideManagerTest, RunsPointsInOrderWithOnlyTheirTargetInReachAndNeverAgain) {
    PlaceLesson();
    StartLesson();
    StartLesson();
    Wait(1);
    EXPECT_FALSE(FindTapPoint("Lesson/Second"));
    EXPECT_FALSE(FindTapPoint("Bystander"));
    Play("tap Lesson/First\n tap Lesson/Second\n until Speech/Prompt\n tap NextPage\n wait 2");

    EXPECT_EQ(m_Story, "StepOne StepTwo Farewell end");
    EXPECT_TRUE(Guide().IsIdle());
    EXPECT_TRUE(FindTapPoint("Bystander"));
    Play("away 10\n load");
    EXPECT_FALSE(StartLesson());
}

TEST_F(GuideManagerTest, ClosesOnlyAPopupThatOpensByItselfAndLogsNothingMeanwhile) {
    PlaceLesson();
    StartLesson();
    Wait(60);
    EXPECT_EQ(m_Log->Count("不存在可关闭窗口"), 0);
    PopManager::Instance().Open(PopName::Pop_OpenNotification);
    Wait(1);
    EXPECT_FALSE(PopManager::Instance().IsOpening(PopName::Pop_OpenNotification));
    EXPECT_EQ(m_Log->Count("不存在可关闭窗口"), 0);
}

TEST_F(GuideManagerTest, RecordsASkippedTutorialButNotAnEmptyOrAbandonedOne) {
    StartLesson();
    Wait(1);
    EXPECT_EQ(m_Story, "end");

    PlaceLesson();
    for (const auto stop : {&GuideManager::AbandonGuide, &GuideManager::PassGuide}) {
        m_Story.clear();
        ASSERT_TRUE(StartLesson());
        Wait(1);
        (Guide().*stop)();
        Wait(1);
        EXPECT_EQ(m_Story, "StepOne end");
        EXPECT_TRUE(FindTapPoint("Bystander"));
    }
    EXPECT_TRUE(Guide().HasGuide(kLesson));
}

TEST_F(GuideManagerTest, ShowsNoTutorialInABuildUnderReview) {
    GameLifecycle::SetTapTapCheck(true);
    EXPECT_FALSE(StartLesson());
}

TEST_F(GuideManagerTest, AHintEndsByItselfButDoesNotTakeATutorialsHandAlong) {
    GuideHandTips& hand = *Guide().GetHandTips();
    hand.ShowHandTipClick({1, 2}, 3);
    Wait(2.9);
    EXPECT_TRUE(hand.GetTapPoint());
    Wait(0.2);
    EXPECT_FALSE(hand.GetTapPoint());

    hand.ShowHandTipClick({1, 2}, 3);
    hand.ShowHandTipClick({0, 0}, 0);
    Wait(5);
    EXPECT_TRUE(hand.GetTapPoint());
}

// A popup's button is still sliding in when the tutorial first points at it: the tip rides along, and
// ends beside the button, inside the screen, not where the button was.
TEST_F(GuideManagerTest, TheTipStaysBesideAButtonThatSlidesIntoPlace) {
    // The tips come with the first tutorial.
    PlaceLesson();
    ASSERT_TRUE(StartLesson());
    Wait(1);
    ASSERT_TRUE(Guide().GetTextTips());
    GuideTextTips& tip = *Guide().GetTextTips();
    const Node& screen = *tip.GetNode().GetParent();
    Node& button = Node::Create("Button", UIManager::Instance().GetPopParent());
    button.SetSize({200, 80});
    const auto gap = [&] {
        return screen.ToLocal(tip.GetNode().GetPosition()) - screen.ToLocal(GuideHandTips::MiddleOf(button));
    };
    const auto inside = [&] {
        const Vec2 room = (screen.GetSize() - tip.GetNode().GetSize()) / 2.0f;
        const Vec2 at = screen.ToLocal(tip.GetNode().GetPosition());
        return std::abs(at.x) <= room.x && std::abs(at.y) <= room.y;
    };

    button.SetLocalPosition(Vec2(0, -900));
    tip.SetText("Tap to buy it");
    tip.StayBeside(button);
    for (const float y : {-500.0f, -120.0f, 0.0f}) {
        button.SetLocalPosition(Vec2(0, y));
        Wait(0.05);
        EXPECT_NEAR(std::abs(gap().y), 160, 1) << y;
        EXPECT_NEAR(gap().x, 0, 1) << y;
        EXPECT_TRUE(inside()) << y;
    }

    // A new text sends the tip home, and it no longer follows the button.
    tip.SetText("Next");
    const Vec3 home = tip.GetNode().GetPosition();
    button.SetLocalPosition(Vec2(0, 300));
    Wait(0.05);
    EXPECT_EQ(tip.GetNode().GetPosition(), home);
    button.DestroyNow();
}

/// In a popup the tip covers neither the button it names nor a label beside it, such as the next row's name.
TEST_F(GuideManagerTest, TheTipInAPopupCoversNeitherItsButtonNorTheLabelsBesideIt) {
    PlaceLesson();
    ASSERT_TRUE(StartLesson());
    Wait(1);
    GuideTextTips& tip = *Guide().GetTextTips();
    Node& popup = Node::Create("Popup", UIManager::Instance().GetPopParent());
    popup.Add<PopBase>();
    popup.SetSize({560, 900});
    Node& button = Node::Create("Button", Ref<Node>(popup));
    button.SetSize({200, 80});
    button.SetLocalPosition(Vec2(0, 200));
    std::vector<Ref<Node>> labels;
    // A list of rows whose names lie where the tip would stand below the button, and just above it.
    for (const float y : {40.0f, -40.0f, 360.0f}) {
        Node& label = Node::Create("Name", Ref<Node>(popup));
        Text& words = label.Add<Text>();
        words.SetText("Mochi, level 1, three stars");
        label.SetSize({words.GetPreferredWidth(), 40});
        label.SetLocalPosition(Vec2(0, y));
        labels.emplace_back(label);
    }
    tip.SetText("Start training");
    tip.StayBeside(button);
    Wait(0.05);
    const Rect covered = tip.GetNode().GetWorldRect();
    EXPECT_FALSE(covered.Overlaps(button.GetWorldRect()));
    for (const Ref<Node>& label : labels)
        EXPECT_FALSE(covered.Overlaps(label->GetWorldRect())) << label->GetLocalPosition().y;
    popup.DestroyNow();
}

TEST_F(GuideManagerTest, HidingTheMaskDropsWhatItLiftedAtOnceAndFadesFromFull) {
    Node& target = Node::Create("Target", UIManager::Instance().GetPopParent());
    target.Add<Image>();
    const auto orders = [&] { return SortingOrderLayerTool::GetSelfSortingOrderRange(target)->max; };
    const int before = orders();
    BaseGuideMask& mask = Guide().GetMask();
    mask.ToggleMaskVisible(true);
    mask.SetHighlights({target, target}, true);
    mask.SetHighlight(target, false);
    EXPECT_EQ(orders(), before);
    mask.SetHighlight(target, true);
    EXPECT_GT(orders(), before);

    mask.ToggleMaskColor(true);
    mask.ToggleMaskVisible(false);
    EXPECT_EQ(orders(), before);
    const auto& fade = *mask.GetNode().Get<CanvasGroup>();
    Wait(0.1);
    EXPECT_GT(fade.GetAlpha(), 0.5f);
    Wait(0.5);
    EXPECT_FALSE(mask.GetNode().IsActive());
}

TEST_F(GameTest, ATutorialWaitsUntilThePlayerHasClosedHisPopup) {
    EnterGame(*this);
    GuideManager& guide = GuideManager::Instance();
    *guide.GetModel() = GuideDataModel();
    App::Get<Assets>().GetTemplate("Lesson").Instantiate(UIManager::Instance().GetPopParent());
    Play("open Pop_Settings\n wait 1");

    CGuideHelper::CheckAndReadyToGuide(kLesson, true);
    Wait(1);
    EXPECT_TRUE(guide.IsIdle());
    PopManager::Instance().Close(PopName::Pop_Settings);
    Wait(1);
    EXPECT_EQ(guide.GetCurrentGuideID(), kLesson);
}

} // namespace
} // namespace quorin
