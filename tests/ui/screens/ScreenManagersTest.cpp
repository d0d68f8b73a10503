/*
 * Checks the rules by which popups, masks, transitions and buttons share the screen. Each test
 * starts from a loaded game, sets the scene with templates from the test data, and then lets time
 * pass between acting and looking. Queued popups show one at a time over popMask, while stacked
 * ones lie over each other with stackPopMask moving among them. Several tests write what they hear
 * into a string, so that order and number are checked in one comparison.
 */
#include "core/events/MEventCentre.h"
#include "core/lifecycle/GameLoader.h"
#include "engine/assets/Assets.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/scene/Template.h"
#include "playtest/ScreenSample.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/ContentOnly.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/root/UIManager.h"
#include "ui/tools/SortingOrderLayerTool.h"
#include "ui/views/TransitionTool.h"

namespace quorin {
namespace {

class ScreenManagersTest : public GameTest {
protected:
    // Set in the constructor, before SetUp loads the game, so that the templates named here are
    // looked up in the test folder.
    ScreenManagersTest() { Options().game.contentFolder = ProgramFolder() / "testdata"; }

    void SetUp() override {
        GameTest::SetUp();
        LoadGame();
    }

    // An empty parent is the default; tests that need taps or layers pass the parent explicitly.
    static Node& Make(const char* name, const Ref<Node>& parent = {}) {
        return App::Get<Assets>().GetTemplate(name).Instantiate(parent);
    }

    /// A stacked popup of no particular kind.
    static StackPopBase& OpenStacked() {
        StackPopBase& pop = Make("PlainSheet", UIManager::Instance().GetStackPopParent()).Add<StackPopBase>();
        pop.Open();
        return pop;
    }

    static Node& StackMask() { return UIManager::Instance().stackPopMask->GetNode(); }

    // Must lie outside every popup used here, so that a tap on it reaches the mask.
    static constexpr Vec2 kBesideEveryPopup{20, 600};
};

TEST_F(ScreenManagersTest, QueuedPopupsTakeTurnsAndEqualRequestsCountOnce) {
    struct Caller : Object {
        void First(PopBase&) { turns += "1"; }
        void Second(PopBase&) { turns += "2"; }
        std::string turns;
    } caller;
    PopManager& pops = PopManager::Instance();
    // The same caller and handler asked for twice make one request, so three calls leave two
    // turns: First, then Second.
    for (const auto handler : {&Caller::First, &Caller::First, &Caller::Second})
        pops.Open(PopName::Pop_ContentOnly, ExcuteOnPopCreate<PopBase>(&caller, handler));

    for (const char* turns : {"1", "12"}) {
        Wait(0.2);
        EXPECT_EQ(caller.turns, turns);
        EXPECT_TRUE(UIManager::Instance().popMask->GetNode().IsActive());
        pops.Close(PopName::Pop_ContentOnly);
    }
    // With the queue used up nothing more may open; a third turn would show as "121" or "122".
    Wait(0.2);
    EXPECT_EQ(caller.turns, "12");
    EXPECT_FALSE(UIManager::Instance().popMask->GetNode().IsActive());
}

TEST_F(ScreenManagersTest, APopupAskedForAgainWhileOpenStaysClosedOnceClosed) {
    PopManager& pops = PopManager::Instance();
    const Ref<PopBase> shell = pops.Open(PopName::Pop_ContentOnly);
    Wait(0.2);
    ASSERT_TRUE(shell->IsOpening());
    // The button that opened it, tapped again before the popup covered it.
    EXPECT_EQ(pops.Open(PopName::Pop_ContentOnly), shell);
    shell->Close();
    Wait(0.2);
    EXPECT_FALSE(shell->IsOpening());
    EXPECT_FALSE(UIManager::Instance().popMask->GetNode().IsActive());
}

TEST_F(ScreenManagersTest, AQueuedPopupDestroyedWhileShownGivesWayToTheNext) {
    PopManager& pops = PopManager::Instance();
    const Ref<PopBase> shell = pops.Open(PopName::Pop_ContentOnly);
    const Ref<PopBase> settings = pops.Open(PopName::Pop_Settings);
    Wait(0.2);
    ASSERT_TRUE(shell->IsOpening());
    // Destroyed without Close, so the queue has to notice by itself that the popup is gone and
    // pass the turn on.
    shell->GetNode().Destroy();
    Wait(0.2);
    EXPECT_TRUE(settings->IsOpening());
    EXPECT_TRUE(UIManager::Instance().popMask->GetNode().IsActive());
    settings->Close();
    Wait(0.2);
    EXPECT_FALSE(UIManager::Instance().popMask->GetNode().IsActive());
}

TEST_F(ScreenManagersTest, AClosedPopupAnnouncesNothingAndOnlyItsLatestCallbackRuns) {
    std::string heard;
    const Ref<PopBase> shell = PopManager::Instance().Open(PopName::Pop_ContentOnly);
    MEventCentre::AddListener(MEventType::OnPopStateChanged, &*shell, [&](const OnPopStateChangedArgs& args) {
        heard += args.changeState == OnPopStateChangedArgs::ChangeState::Open ? "open " : "close ";
    });
    shell->SetOnCloseCallback({&*shell, [&] { heard += "first "; }});
    // Replaces the first callback instead of joining it, unlike the callbacks of a stacked popup.
    shell->SetOnCloseCallback({&*shell, [&] { heard += "second "; }});
    Wait(0.2);
    shell->Close();
    // Closing what is already closed must neither announce anything nor call back again.
    shell->Close();
    PopManager::Instance().Open(PopName::Pop_ContentOnly);
    Wait(0.2);
    shell->Close();
    // The callback runs before the closing is announced. It is used up by the first closing, so
    // the second visit gives only "open close".
    EXPECT_EQ(heard, "open second close open close ");
}

TEST_F(ScreenManagersTest, AStackedPopupOpensOnlyOverItsParentAndRunsEveryCallbackOnce) {
    struct DetailOfShell : StackPopBase {
        PopName ParentPop() const override { return PopName::Pop_ContentOnly; }
    };
    auto& detail = Make("PlainSheet", UIManager::Instance().GetStackPopParent()).Add<DetailOfShell>();
    // Its parent popup is not open yet, so it may not open; the same question is answered yes once
    // the shell is up.
    EXPECT_FALSE(detail.CanOpen());
    PopManager::Instance().Open(PopName::Pop_ContentOnly);
    Wait(0.2);
    ASSERT_TRUE(detail.CanOpen());

    int calls = 0;
    detail.SetOnCloseCallback({&detail, [&] { ++calls; }});
    detail.SetOnCloseCallback({&detail, [&] { calls += 10; }});
    detail.Open();
    detail.Close();
    detail.Open();
    detail.Close();
    // Both callbacks run at the first closing, 1 + 10 = 11. The second closing adds nothing, as
    // they are dropped once run.
    EXPECT_EQ(calls, 11);
}

TEST_F(ScreenManagersTest, TheMaskStaysUnderTheTopStackedPopupHoweverTheyClose) {
    StackPopBase& bottom = OpenStacked();
    StackPopBase& middle = OpenStacked();
    StackPopBase& top = OpenStacked();
    // Opening the top popup again while it is open must not put it on the stack twice, or one tap
    // would not be enough to leave it.
    top.Open();
    middle.Close();
    // Directly below the top popup, the mask dims everything else and still leaves that popup free
    // to take taps.
    EXPECT_EQ(StackMask().GetSiblingIndex(), top.GetNode().GetSiblingIndex() - 1);

    Tap(kBesideEveryPopup);
    EXPECT_FALSE(top.IsOpen());
    // The middle popup was closed out of turn, so the mask must skip it and go straight to the
    // bottom one.
    EXPECT_EQ(StackMask().GetSiblingIndex(), bottom.GetNode().GetSiblingIndex() - 1);

    Tap(kBesideEveryPopup);
    EXPECT_FALSE(StackMask().IsActive());
}

TEST_F(ScreenManagersTest, AQueuedPopupWaitsForTheStackedPopupsToCloseAndAScreensOwnDoesNot) {
    PopManager& pops = PopManager::Instance();
    StackPopBase& bottom = OpenStacked();
    StackPopBase& top = OpenStacked();
    const Ref<PopBase> shell = pops.Open(PopName::Pop_ContentOnly);
    // After the first closing one stacked popup is still open, so the queued popup must go on
    // waiting; only the second closing frees it.
    for (StackPopBase* closing : {&top, &bottom}) {
        Wait(0.5);
        EXPECT_FALSE(shell->IsOpening());
        EXPECT_FALSE(UIManager::Instance().popMask->GetNode().IsActive());
        closing->Close();
    }
    Wait(0.2);
    EXPECT_TRUE(shell->IsOpening());
    shell->Close();

    // A screen that shows its own popup first shows it at once, as over its own held queue.
    OpenStacked();
    // OpenFirst does not wait for the stacked popup that is still open, in contrast to Open above.
    pops.OpenFirst(PopName::Pop_ContentOnly);
    Wait(0.2);
    EXPECT_TRUE(shell->IsOpening());
}

TEST_F(ScreenManagersTest, ARestartLeavesNoPopupOpen) {
    Pop_ContentOnly::Get(Make("PlainSheet"), {});
    Until("Pop_ContentOnly");
    App::Get<GameLoader>().ReStartGame();
    // Leaves time for the restart to run its course before the queue is asked.
    Wait(4);
    EXPECT_FALSE(PopManager::Instance().HasPopOpenning());
}

TEST_F(ScreenManagersTest, ATransitionBlocksTapsAndStaysUntilLoadingIsDone) {
    Make("GreenButton", UIManager::Instance().GetWindowParent());
    float progress = 0.5f;
    TransitionState reached = TransitionState::Null;
    // The callback does two jobs: it records the state reached and returns the loading progress.
    // It reads progress by reference, so setting the variable to 1 later is what lets the
    // transition finish.
    TransitionTool::Instance().PlayUntilLoaded(TransitionType::Music, [&](TransitionState state) {
        reached = state;
        return progress;
    });
    Wait(3);
    // Even after 3 s the transition holds here, because the progress is still 0.5, and the button
    // beneath stays out of reach.
    EXPECT_EQ(reached, TransitionState::WaitFadeOutUpdate);
    EXPECT_FALSE(FindTapPoint("GreenButton"));

    progress = 1;
    Wait(1);
    EXPECT_EQ(reached, TransitionState::FadeOutComplete);
    EXPECT_TRUE(FindTapPoint("GreenButton"));
}

TEST_F(ScreenManagersTest, TheLoadingCoverFadesOverTheHallButNeverHidesAPopup) {
    Make("GreenButton", UIManager::Instance().GetWindowParent());
    TransitionTool& transitions = TransitionTool::Instance();
    const auto covered = [] { return !Sight::FindShown("Loading/Cover").empty(); };
    // Brings the cover fully in before lifting it, so the waits after each call are counted from
    // the start of the lifting.
    const auto coverAndLift = [&] {
        transitions.Play({}, false);
        Wait(1.2);
        ASSERT_TRUE(transitions.IsFadeInOk());
        transitions.Hide();
    };

    coverAndLift();
    Wait(0.4);
    EXPECT_TRUE(covered());
    EXPECT_FALSE(FindTapPoint("GreenButton"));
    Wait(0.2);
    EXPECT_TRUE(covered());
    Gone("Loading/Cover", 0.5);
    EXPECT_TRUE(FindTapPoint("GreenButton"));

    // Both moments fall while the cover would still be seen, as the checks at 0.4 s and 0.6 s
    // above show. Opening a popup must take it away at either one.
    for (const double openAfter : {0.1, 0.55}) {
        SCOPED_TRACE(openAfter);
        coverAndLift();
        Wait(openAfter);
        const Ref<PopBase> pop = PopManager::Instance().Open(PopName::Pop_ContentOnly);
        Wait(0.1);
        EXPECT_TRUE(pop->IsOpening());
        EXPECT_FALSE(covered());
        pop->Close();
        Wait(1);
    }
}

TEST_F(ScreenManagersTest, ALiftedButtonTakesTapsOverAMaskUntilItIsPutBack) {
    const Ref<Node> target = Make("MaskedButton", UIManager::Instance().GetWindowParent()).Find("Target");
    EXPECT_FALSE(FindTapPoint("Target"));

    SortingOrderLayerTool::ForceSetOrder(target, 1900, SortingLayer::UI, true);
    // A second call without layer or flag changes only the order that the first one set up, so the
    // highest order becomes 5 and not 1900.
    SortingOrderLayerTool::ForceSetOrder(target, 5);
    EXPECT_TRUE(FindTapPoint("Target"));
    EXPECT_EQ(SortingOrderLayerTool::GetSelfSortingOrderRange(*target)->max, 5);

    SortingOrderLayerTool::ResetOrder(target);
    EXPECT_FALSE(FindTapPoint("Target"));
    // Putting the button back must also remove the Canvas that lifted it; left in place, it would
    // keep the button apart from its parent's order.
    EXPECT_FALSE(target->Get<Canvas>());
}

TEST_F(ScreenManagersTest, AButtonReportsItsClickAtOnceAndItsReleaseAfterTheAnimation) {
    Node& node = Make("GreenButton", UIManager::Instance().GetWindowParent());
    const Ref<UIButton> button = node.Get<UIButton>();
    std::string heard;
    button->onDown.Add(&node, [&] { heard += "down "; });
    button->onUp.Add(&node, [&] { heard += "up "; });
    button->onClick.Add(&node, [&] { heard += "click "; });
    Hold("GreenButton", 0.3);
    Wait(0.3);
    // The click is heard before the release, which waits for the button's animation; the extra 0.3
    // s also lets the scale return to 1.
    EXPECT_EQ(heard, "down click up ");
    EXPECT_EQ(node.GetScale(), Vec2(1));
}

} // namespace
} // namespace quorin
