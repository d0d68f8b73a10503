#include "engine/host/Device.h"
#include "engine/host/DrawPacer.h"
#include "engine/host/FramePacer.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

TEST(FramePacerTest, RunsSixtyFramesASecondAndLetsALongStallGo) {
    using namespace std::chrono_literals;
    const FramePacer::TimePoint start;
    FramePacer pacer(start);
    int frames = 0;
    for (auto time = 0ms; time < 995ms; time += 7ms)
        frames += pacer.TakeDueFrames(start + time);
    EXPECT_EQ(frames, 60);

    EXPECT_EQ(pacer.TakeDueFrames(start + 1h), FramePacer::kMaxCatchUp);
    EXPECT_EQ(pacer.TakeDueFrames(start + 1h), 0);
}

// Unseen, the game wakes a few times a second and runs the frames due; wakes up to two frames late, as on
// a busy machine, or early, because an event ended the sleep, must not cost it game time.
TEST(FramePacerTest, WakingAFewTimesASecondStillRunsSixtyFrames) {
    using namespace std::chrono_literals;
    const FramePacer::TimePoint start;
    FramePacer pacer(start);
    std::int64_t frames = 0;
    int wakes = 0;
    auto lastWake = start;
    for (auto now = start; now < start + 10s; ++wakes) {
        frames += pacer.TakeDueFrames(now, FramePacer::kUnseenCatchUp);
        lastWake = now;
        const auto wake = pacer.NextWake(FramePacer::kUnseenWakesPerSecond, FramePacer::kUnseenCatchUp);
        now = wakes % 7 == 6 ? now + 37ms : wake + (wakes % 3) * FramePacer::kFrame * 19 / 20;
    }
    // Every frame due by the last wake has run: one at the start and one each frame since.
    EXPECT_EQ(frames, (lastWake - start) / FramePacer::kFrame + 1);
    EXPECT_LE(wakes, 10 * FramePacer::kUnseenWakesPerSecond * 7 / 6 + 2);
    EXPECT_GE(wakes, 10 * FramePacer::kUnseenWakesPerSecond);
}

// A wake falls on a frame: one before the time asked runs too early to paint, and no wake may owe more frames
// than it can make up.
TEST(FramePacerTest, AWakeForALookFallsOnTheFirstFrameDueByThenAndNoLater) {
    using namespace std::chrono_literals;
    const FramePacer::TimePoint start;
    FramePacer pacer(start);
    ASSERT_EQ(pacer.TakeDueFrames(start), 1);
    const FramePacer::TimePoint next = start + FramePacer::kFrame;
    EXPECT_EQ(pacer.FrameAtOrAfter(start), next) << "already due";
    EXPECT_EQ(pacer.FrameAtOrAfter(next), next);
    EXPECT_EQ(pacer.FrameAtOrAfter(next + 1ns), next + FramePacer::kFrame);
    EXPECT_EQ(pacer.FrameAtOrAfter(start + 79ms), start + 5 * FramePacer::kFrame);
    EXPECT_EQ(pacer.FrameAtOrAfter(start + 1h), next + (FramePacer::kMaxCatchUp - 1) * FramePacer::kFrame);
    EXPECT_EQ(pacer.TakeDueFrames(pacer.FrameAtOrAfter(start + 1h)), FramePacer::kMaxCatchUp)
        << "every frame owed is run";
}

// Idle, the host sleeps until the next look rather than waking at every frame; played, or while a large
// change plays out, it looks at every frame.
TEST(DrawPacerTest, TheNextLookIsAtOnceWhilePlayedAndAtTheNextIdlePictureOtherwise) {
    using namespace std::chrono_literals;
    const DrawPacer::TimePoint start = DrawPacer::TimePoint() + 1h;
    DrawPacer pacer;
    pacer.Shown(start);
    const auto idle = start - 1min;
    const auto interval = std::chrono::nanoseconds(1s) / DrawPacer::kIdleDrawsPerSecond;
    const DrawPacer::TimePoint due = pacer.NextLook(start + 1ms, idle);
    EXPECT_LT(due - start, interval);
    EXPECT_GE(due - start, interval - 5ms);
    EXPECT_FALSE(pacer.IsWorthLooking(due - 1ms, idle));
    EXPECT_TRUE(pacer.IsWorthLooking(due, idle)) << "the look it names is worth making";
    EXPECT_EQ(pacer.NextLook(due + 1s, idle), due + 1s) << "overdue";
    EXPECT_EQ(pacer.NextLook(start + 1ms, start), start + 1ms) << "just tapped";
    pacer.Shown(start, DrawPacer::kLargeChange);
    EXPECT_EQ(pacer.NextLook(start + 1ms, idle), start + 1ms) << "a popup slides in";
    EXPECT_GT(pacer.NextLook(start + DrawPacer::kLivelyAfterInput, idle), start) << "it has settled";
}

TEST(DrawPacerTest, ShowsEveryChangeWhilePlayedAndSmallChangesOfAnIdleSceneAFewTimesASecondFewerUnfocused) {
    using namespace std::chrono_literals;
    const DrawPacer::TimePoint start = DrawPacer::TimePoint() + 1h;
    const auto showsPerSecond = [&](DrawPacer::TimePoint lastInput, float share, bool isFocused = true) {
        DrawPacer pacer;
        pacer.SetFocused(isFocused);
        int shown = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const auto now = start + frame * 16667us;
            if (pacer.IsDue(now, lastInput, share)) {
                pacer.Shown(now);
                ++shown;
            }
        }
        return shown;
    };
    EXPECT_EQ(showsPerSecond(start, 0.01f), 60) << "just tapped";
    EXPECT_EQ(showsPerSecond(start - 1min, 0.5f), 60) << "a popup slides in by itself";
    EXPECT_EQ(showsPerSecond(start - 1min, 0.01f), DrawPacer::kIdleDrawsPerSecond) << "idle";
    // In a window that the player is not using, an idle scene is shown less often; what he does there is not.
    EXPECT_EQ(showsPerSecond(start - 1min, 0.01f, false), DrawPacer::kUnfocusedIdleDrawsPerSecond);
    EXPECT_LT(DrawPacer::kUnfocusedIdleDrawsPerSecond, DrawPacer::kIdleDrawsPerSecond);
    EXPECT_EQ(showsPerSecond(start, 0.01f, false), 60) << "the mouse moves over it";
    EXPECT_EQ(showsPerSecond(start - 1min, 0.5f, false), 60) << "a popup slides in there";
    // Played, every shape is drawn exactly where it is; idle, a slow creep in whole pixels.
    EXPECT_TRUE(DrawPacer::IsPlayed(start + 1s, start));
    EXPECT_FALSE(DrawPacer::IsPlayed(start + DrawPacer::kLivelyAfterInput, start));
    EXPECT_FALSE(DrawPacer::IsPlayed(start, start - 1min));
}

TEST(DrawPacerTest, AnIdleSceneIsLookedAtAsOftenAsItIsShownUntilItChangesMuch) {
    using namespace std::chrono_literals;
    const DrawPacer::TimePoint start = DrawPacer::TimePoint() + 1h;
    const DrawPacer::TimePoint lastInput = start - 1min;
    constexpr int kPopupFrame = 30;
    DrawPacer pacer;
    int looks = 0;
    std::vector<int> shownFrames;
    for (int frame = 0; frame < 120; ++frame) {
        const auto now = start + frame * 16667us;
        if (!pacer.IsWorthLooking(now, lastInput))
            continue;
        ++looks;
        // From this frame on, a popup slides in by itself.
        const float share = frame >= kPopupFrame ? 0.6f : 0.01f;
        if (pacer.IsDue(now, lastInput, share)) {
            pacer.Shown(now, share);
            shownFrames.push_back(frame);
        }
    }
    const auto popupShown = std::ranges::find_if(shownFrames, [](int frame) { return frame >= kPopupFrame; });
    ASSERT_NE(popupShown, shownFrames.end());
    EXPECT_LE(*popupShown - kPopupFrame, 60 / DrawPacer::kIdleDrawsPerSecond)
        << "within an idle picture's time";
    EXPECT_EQ(shownFrames.back(), 119) << "then every frame";
    EXPECT_EQ(std::distance(shownFrames.begin(), popupShown),
              kPopupFrame / (60 / DrawPacer::kIdleDrawsPerSecond))
        << "idle before it";
    EXPECT_EQ(looks, static_cast<int>(shownFrames.size())) << "nothing painted that is not shown";
}

using DeviceTest = AppTest;

TEST_F(DeviceTest, OpensOnlyWebAddresses) {
    struct Browser : Desktop {
        void OpenWebPage(const std::string& url) override { opened.push_back(url); }
        void CopyText(const std::string&) override {}
        void KeepScreenAwake() override {}
        std::vector<std::string> opened;
    };
    const auto browser = std::make_shared<Browser>();
    App::Provide<Desktop>(browser);
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", "https://example.com/terms"})
        App::Get<Device>().OpenUrl(url);
    EXPECT_EQ(browser->opened, std::vector<std::string>{"https://example.com/terms"});
}

} // namespace
} // namespace quorin
