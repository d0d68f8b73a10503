#include "guide/manager/GuideManager.h"

#include "core/lifecycle/GameLifecycle.h"
#include "engine/assets/Assets.h"
#include "engine/controls/Button.h"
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

/// A popup whose rows fill every usual place round its button with words, under the HUD's top bar: the tip
/// stands on the popup's panel near the button, on two lines where one has no room there, and covers none
/// of the words, the controls, the button or the hand.
TEST_F(GuideManagerTest, TheTipInAFullPopupStaysOnItsPanelNearItsButton) {
    struct Case {
        const char* layout;
        const char* tip;
        /// Lines of words down the panel's left, the first so far below its top: at these offsets in each
        /// row, so many apart, and a button at the right of each row if asked.
        float firstLine;
        std::vector<float> lines;
        float pitch;
        bool rowButtons;
        /// How far the tip may stand above or below the button.
        float farthest;
        bool wrapped;
    };
    // A list of members, a name and a level to a row as on the page that picks one for a training; and a
    // column of words beside a margin too narrow for the tip on one line.
    const Case cases[] = {
        {"list", "Starte das Training", 109, {0, 32}, 116, true, 120, false},
        {"column", "Tap here to start the training", 30, {0}, 36, false, 200, true},
    };
    PlaceLesson();
    ASSERT_TRUE(StartLesson());
    Wait(1);
    GuideTextTips& tip = *Guide().GetTextTips();
    constexpr Vec2 kPanel{584, 760};
    constexpr float kTop = kPanel.y / 2;
    constexpr Vec2 kButton{170, 70};
    for (const Case& layout : cases) {
        Node& popup = Node::Create("Popup", UIManager::Instance().GetPopParent());
        popup.Add<PopBase>();
        popup.SetSize(kPanel);
        // The HUD's top bar, beneath the popup's shade.
        Node& hud = Node::Create("TopBar", Ref<Node>(UIManager::Instance().GetWindowParent()));
        std::vector<Ref<Node>> inTheWay;
        const auto control = [&](Node& parent, Vec2 at, Vec2 size) -> Node& {
            Node& node = Node::Create("Control", Ref<Node>(parent));
            node.SetSize(size);
            node.SetLocalPosition(at);
            node.Add<Image>();
            node.Add<Button>();
            inTheWay.emplace_back(node);
            return node;
        };
        const auto words = [&](Vec2 left, const char* shown) {
            Node& node = Node::Create("Words", Ref<Node>(popup));
            Text& label = node.Add<Text>();
            label.SetText(shown);
            node.SetSize({label.GetPreferredWidth(), 30});
            node.SetLocalPosition(left + Vec2(label.GetPreferredWidth() / 2, 0));
            inTheWay.emplace_back(node);
        };
        Node& button = control(popup, Vec2(190, kTop - 132), kButton);
        for (float row = kTop - layout.firstLine; row > 20 - kTop; row -= layout.pitch) {
            for (const float line : layout.lines)
                words(Vec2(-280, row - line), "Mochi, level 1, three stars");
            if (layout.rowButtons && row < kTop - 200)
                control(popup, Vec2(190, row - 23), kButton);
        }
        words(Vec2(-70, kTop + 10), "Spieler wählen");
        for (float x = -280; x <= 280; x += 70)
            control(hud, Vec2(x, kTop + 110), Vec2(60, 120));

        tip.SetText(layout.tip);
        const float oneLine = tip.GetNode().GetSize().y;
        tip.StayBeside(button);
        Wait(0.05);
        const Rect covered = tip.GetNode().GetWorldRect();
        const Rect panel = popup.GetWorldRect();
        EXPECT_TRUE(covered.min.x >= panel.min.x && covered.min.y >= panel.min.y &&
                    covered.max.x <= panel.max.x && covered.max.y <= panel.max.y)
            << layout.layout;
        for (const Ref<Node>& node : inTheWay)
            EXPECT_FALSE(covered.Overlaps(node->GetWorldRect()))
                << layout.layout << " " << node->GetName() << " " << node->GetLocalPosition().y;
        const Node& layer = *tip.GetNode().GetParent();
        const Vec2 point = layer.ToLocal(GuideHandTips::MiddleOf(button));
        const Vec2 at = tip.GetNode().GetLocalPosition();
        const Rect own = tip.GetNode().GetRect();
        EXPECT_FALSE(
            Rect(at + own.min, at + own.max).Overlaps(GuideHandTips::FootprintAt(point, layer.GetRect())))
            << layout.layout << ": the hand";
        EXPECT_LE(std::abs(at.y - point.y), layout.farthest) << layout.layout;
        // All its words show, on two lines where it is wrapped.
        EXPECT_EQ(tip.GetNode().GetSize().y > oneLine, layout.wrapped) << layout.layout;
        EXPECT_FALSE(tip.GetNode().FindDescendant("Label")->Get<Text>()->Overflows()) << layout.layout;
        popup.DestroyNow();
        hud.DestroyNow();
    }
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
