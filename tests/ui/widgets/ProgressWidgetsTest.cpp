/*
 * Checks bars, countdowns and floating tips against the clock, by the fill of an image, the words
 * of a label and the activity of a node. The countdowns read their time through getters that
 * capture local variables, so a test changes the variable and waits for the next read. Waits a
 * little over a second are there to let such a read happen. Where two templates carry the same
 * countdown component, both are held to the same results.
 */
#include "core/language/LanguageManager.h"
#include "core/time/TrustedTime.h"
#include "engine/draw/Image.h"
#include "ui/widgets/WidgetTest.h"
#include "ui/widgets/progress/ProgressBar.h"
#include "ui/widgets/progress/UIProgressBar.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"
#include "ui/widgets/small/UIFloatingLabel.h"

namespace quorin {

namespace {

using ProgressWidgetsTest = WidgetTest;

float FillOf(const Component& bar) {
    return bar.GetNode().Find("Fill")->Get<Image>()->GetFill();
}

TEST_F(ProgressWidgetsTest, ACountMayPassItsGoalButTheBarDoesNot) {
    auto& bar = Make<UIProgressBar>("CountBar");
    // The label keeps the true count of 12, while the fill stops at 1. SetProgress2 below limits
    // the label too and gives "10/10".
    bar.SetProgress(12.f, 10.f);
    EXPECT_EQ(Words(bar, "Label"), "12/10");
    EXPECT_EQ(FillOf(bar), 1);
    bar.SetProgress2(12, 10);
    EXPECT_EQ(Words(bar, "Label"), "10/10");
}

TEST_F(ProgressWidgetsTest, ACooldownIsRightFromItsFirstFrameAndHidesAtItsEnd) {
    auto& bar = Make<ProgressBar>("CooldownBar", Activity::Inactive);
    // The end is 3 seconds off in a cooldown of 4, so (4 - 3) / 4 = 0.25 is filled: the bar shows
    // the time gone by, not the time left. The call also activates the bar, which was made
    // inactive.
    bar.SetCountdownTime(Tools::GetNowTimeStamp() + 3, 4);
    EXPECT_TRUE(bar.GetNode().IsActive());
    EXPECT_FLOAT_EQ(FillOf(bar), 0.25f);
    EXPECT_EQ(Words(bar, "Label"), "00:03");
    Wait(3.1);
    EXPECT_FALSE(bar.GetNode().IsActive());
}

TEST_F(ProgressWidgetsTest, ACooldownThatIsAlreadyOverHidesAtOnceAndANewOneShowsItsOwnShare) {
    auto& bar = Make<ProgressBar>("CooldownBar");
    bar.SetCountdownTime(Tools::GetNowTimeStamp() - 1, 10);
    EXPECT_FALSE(bar.GetNode().IsActive());
    // The share comes from the new length, not from that of the cooldown before.
    bar.SetCountdownTime(Tools::GetNowTimeStamp() + 10, 40);
    EXPECT_TRUE(bar.GetNode().IsActive());
    // 10 of 40 seconds are left, so 30 / 40 = 0.75. With the length of 10 from the call before, it
    // would be 0.
    EXPECT_FLOAT_EQ(FillOf(bar), 0.75f);
}

TEST_F(ProgressWidgetsTest, BothCountdownsFollowTheirGetterAndHideAtZero) {
    float seconds = 3725;
    auto& steady = Make<UITimerTraceInfo>("Countdown");
    auto& simple = Make<UITimerTraceInfo>("Countdown2");
    steady.Init([&] { return seconds; }, "{0} to go");
    simple.Init([&] { return seconds; });
    // Minutes are not turned into hours: 3725 seconds are 62 minutes and 5 seconds.
    EXPECT_EQ(Words(steady, "Label"), "62:05 to go");
    EXPECT_EQ(Words(simple, "Label"), "62:05");

    // Below zero counts as zero, and the wait is long enough for the widget that reads once a
    // second to notice.
    seconds = -5;
    Wait(1.2);
    EXPECT_FALSE(steady.GetNode().Find("Face")->IsActive());
    EXPECT_FALSE(simple.GetNode().Find("Face")->IsActive());
}

TEST_F(ProgressWidgetsTest, TheSimpleCountdownReadsOnceASecondAndOnlyWhileShown) {
    float seconds = 10;
    int reads = 0;
    auto& label = Make<UITimerTraceInfo>("Countdown2");
    label.Init([&] {
        ++reads;
        return seconds;
    });
    EXPECT_EQ(Words(label, "Label"), "00:10");
    seconds = 9;
    Wait(0.5);
    EXPECT_EQ(Words(label, "Label"), "00:10") << "between two reads";
    // Brings the time since Init to 1.1 seconds, just past the second read.
    Wait(0.6);
    EXPECT_EQ(Words(label, "Label"), "00:09");

    label.GetNode().SetActive(false);
    // Taken after hiding, so that a read made by the change itself is not counted against the
    // hidden time.
    const int readsWhenHidden = reads;
    seconds = 5;
    Wait(3);
    EXPECT_EQ(reads, readsWhenHidden);
    label.GetNode().SetActive(true);
    EXPECT_EQ(Words(label, "Label"), "00:05") << "at once when shown again";
}

TEST_F(ProgressWidgetsTest, ACountdownTellsOnceEachTimeItsTimeIsUp) {
    for (const char* kind : {"Countdown", "Countdown2"}) {
        float seconds = 2;
        int ups = 0;
        auto& label = Make<UITimerTraceInfo>(kind);
        label.onTimeUp.Add(Callback<>::Unowned([&] { ++ups; }));
        label.Init([&] { return seconds; }, {}, "Ready");
        // The time stays at zero for over three seconds, yet is reported once. Going back up to 3
        // arms the countdown again, so the next zero makes it two.
        seconds = 0;
        Wait(1.2);
        EXPECT_EQ(Words(label, "Label"), "Ready") << kind;
        Wait(2);
        EXPECT_EQ(ups, 1) << kind;
        seconds = 3;
        Wait(1.2);
        seconds = 0;
        Wait(1.2);
        EXPECT_EQ(ups, 2) << kind;

        // Init reads the getter at once and finds zero, which counts as a third time. No words for
        // the end are given now, so the label reads "00:00".
        label.Init([&] { return seconds; });
        EXPECT_EQ(ups, 3) << kind << ": a getter that finds none from the start";
        // The getter would now give 40 seconds, but after Stop it no longer reaches the label.
        seconds = 40;
        label.Stop();
        Wait(2);
        EXPECT_EQ(Words(label, "Label"), "00:00") << kind << ": stopped";
        // The getter holds a reference to this round's local variable, so the widget has to go
        // before the round ends.
        label.GetNode().Destroy();
    }
}

TEST_F(ProgressWidgetsTest, ACountdownsWordsFollowAChangeOfLanguage) {
    for (const char* kind : {"Countdown", "Countdown2"}) {
        float seconds = 65;
        auto& label = Make<UITimerTraceInfo>(kind);
        label.InitById([&] { return seconds; }, "UI_GameView_Outside_Recover_Format1", "UI_Flagship_Double");
        LanguageManager::Instance().ChangeLanguage(MultiLanguageType::English);
        Wait(1.05);
        // Only the start is compared, as English puts the time last. In Chinese the "+1" comes
        // last, so the end is compared there.
        EXPECT_TRUE(Words(label, "Label").starts_with("+1 in 01:0")) << kind << ": " << Words(label, "Label");
        LanguageManager::Instance().ChangeLanguage(MultiLanguageType::Chinese);
        Wait(1.05);
        EXPECT_TRUE(Words(label, "Label").ends_with("后+1")) << kind << ": " << Words(label, "Label");
        seconds = 0;
        Wait(1.05);
        // Compares the text id and not the words, so the result does not hang on the language
        // chosen last.
        EXPECT_EQ(label.GetNode().FindDescendant("Label")->Get<Text>()->GetTextId(),
                  TextId("UI_Flagship_Double"))
            << kind;
        label.GetNode().Destroy();
    }
}

TEST_F(ProgressWidgetsTest, ATipStaysUntilTheNextTouch) {
    // Only the tip's node is kept, and its activity tells whether the tip is open.
    const Ref<Node> tip = Make<UIFloatingLabel>("TipButton").GetNode().Find("Tip");
    Tap("TipButton");
    Wait(1);
    EXPECT_TRUE(tip->IsActive());
    Tap(Vec2(20, 20));
    Wait(1);
    EXPECT_FALSE(tip->IsActive());
}

TEST_F(ProgressWidgetsTest, ATipShowsItselfOnlyTheFirstTimeThePlayerMeetsIt) {
    // Makes a new button on each call, so what is remembered cannot lie in the widget itself. The
    // second of waiting would also catch a tip that opens late.
    const auto tipOfANewButton = [this] {
        const Ref<Node> tip = Make<UIFloatingLabel>("FirstTimeTip").GetNode().Find("Tip");
        Wait(1);
        return tip;
    };
    const Ref<Node> first = tipOfANewButton();
    EXPECT_TRUE(first->IsActive());
    Tap(Vec2(20, 20));
    Wait(1);
    EXPECT_FALSE(first->IsActive());

    EXPECT_FALSE(tipOfANewButton()->IsActive());
    // Starts the whole app again, which shows that the tip's having been seen is kept beyond the
    // running game.
    Quit();
    Launch();
    LoadGame();
    EXPECT_FALSE(tipOfANewButton()->IsActive()) << "after a restart";
}

} // namespace

} // namespace quorin
