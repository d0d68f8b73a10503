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

TEST(DrawPacerTest, ShowsEveryChangeWhilePlayedAndSmallChangesOfAnIdleSceneAFewTimesASecond) {
    using namespace std::chrono_literals;
    const DrawPacer::TimePoint start = DrawPacer::TimePoint() + 1h;
    const auto showsPerSecond = [&](DrawPacer::TimePoint lastInput, float share) {
        DrawPacer pacer;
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
