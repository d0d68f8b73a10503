/*
 * Checks keyed timers and the countdown helper by running frames and counting callbacks. A new
 * timer waits outside the running set until a pass takes it in, so several tests run a frame
 * before they act on their timers. Timers can be paused, resumed or removed by key or by prefix,
 * and they follow either the game clock or the summed frame steps.
 */
#include "core/timers/TimerManager.h"
#include "core/timers/CountdownValueBufferTool.h"
#include "engine/scene/FrameClock.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

class TimerManagerTest : public AppTest, public Object {
protected:
    Callback<> Counter() {
        return {this, [this] { ++m_Fired; }};
    }

    TimerManager& m_Timers = TimerManager::Instance();
    int m_Fired = 0;
};

TEST_F(TimerManagerTest, ANewTimerIsOutOfReachUntilTheNextPass) {
    // An empty key and a negative time are refused, while zero is allowed and means the next
    // chance to fire.
    EXPECT_FALSE(m_Timers.AddTimer("", 1, Counter()));
    EXPECT_FALSE(m_Timers.AddTimer("bell", -1, Counter()));
    EXPECT_TRUE(m_Timers.AddTimer("bell", 0, Counter()));
    // The timer is still waiting to be taken in, so Destroy does not find it. The first run of
    // frames takes it in and the second fires and drops it.
    EXPECT_FALSE(m_Timers.Destroy("bell"));

    RunFrames();
    EXPECT_TRUE(m_Timers.IsRunning("bell"));
    RunFrames();
    EXPECT_FALSE(m_Timers.IsRunning("bell"));
    EXPECT_EQ(m_Fired, 1);
}

TEST_F(TimerManagerTest, AOneShotTimerCanRenewItself) {
    // The callback adds a timer under the key that is just firing, so the old one must not block
    // or remove the new one.
    m_Timers.AddTimer("bell", 0, {this, [this] { m_Timers.AddTimer("bell", 1, Counter()); }});
    RunSeconds(3);
    EXPECT_EQ(m_Fired, 1);
}

TEST_F(TimerManagerTest, PausedTimeDoesNotCount) {
    m_Timers.AddTimerRepeat("12Tick", 10, Counter());
    RunSeconds(4);
    m_Timers.BreakTimerWithPrefix("12");
    RunSeconds(2);
    // The timer is already paused; pausing it again must not lose the time it had left. Four of
    // its ten seconds had run, so six remain.
    m_Timers.BreakTimer("12Tick");
    RunSeconds(1);
    EXPECT_NEAR(m_Timers.GetTimerLeftWithPrefix("1"), 6, 0.001);

    m_Timers.ResumeTimer("12Tick");
    RunSeconds(5.9);
    EXPECT_EQ(m_Fired, 0);
    RunSeconds(0.2);
    EXPECT_EQ(m_Fired, 1);
    // It fired 6 s after the resume, and the remaining 0.1 s already counts toward the next round.
    EXPECT_NEAR(m_Timers.GetTimerLeft("12Tick"), 9.9, 0.02);
}

TEST_F(TimerManagerTest, TimersGoByPrefixOrWithTheirOwner) {
    auto owner = std::make_unique<Object>();
    for (const char* key : {"11Tick", "12Tick", "123Tick", "13Tick"})
        m_Timers.AddTimerRepeat(key, 1, Counter());
    m_Timers.AddTimerRepeat("mortal", 1, {owner.get(), [] {}});
    // Takes the new timers in, so that the prefix below can reach them.
    RunFrames();

    // Matches "12Tick" and "123Tick". The timer of the destroyed owner goes as well, which leaves
    // two of five.
    m_Timers.ClearTimerWithPrefix("12");
    owner.reset();
    RunFrames();
    EXPECT_EQ(m_Timers.Count(), 2);
    EXPECT_TRUE(m_Timers.IsRunning("11Tick") && m_Timers.IsRunning("13Tick"));
}

TEST_F(TimerManagerTest, AFrameStepTimerKeepsItsPaceAndEveryTimerStandsStillWithTheClock) {
    int onGameClock = 0;
    int onFrameSteps = 0;
    m_Timers.AddTimerRepeat("game", 1, {this, [&] { ++onGameClock; }});
    m_Timers.AddTimerRepeat("steps", 1, {this, [&] { ++onFrameSteps; }}, TimerClock::FrameSteps);
    m_Timers.AddTimer("limit", 2, Counter(), TimerClock::FrameSteps);
    FrameClock::Instance().SetTimeScale(0);
    RunFrames(600);
    EXPECT_EQ(onGameClock + onFrameSteps + m_Fired, 0);
    EXPECT_EQ(m_Timers.GetTimerLeft("limit"), 2);

    FrameClock::Instance().SetTimeScale(1);
    m_Timers.BreakTimer("limit");
    // 3630 frames are 60.5 s at 60 frames a second but about 59.5 s at 61, so the two repeating
    // timers end one firing apart, each half a second from its next.
    RunFrames(3630);
    // 60 frames a second on the game clock, 61 by the frames' summed times.
    EXPECT_EQ(onGameClock, 60);
    EXPECT_EQ(onFrameSteps, 59);
    EXPECT_EQ(m_Fired, 0);
    m_Timers.ResumeTimer("limit");
    // "limit" still has its full two seconds, which take 122 frames at 61 a second.
    RunFrames(125);
    EXPECT_EQ(m_Fired, 1);
}

TEST_F(TimerManagerTest, AThrowingTimerFiresOnceAndHoldsUpNoOther) {
    // The exception must end up in the log once: it may neither stop "b" in the same pass nor
    // leave "a" in place to fire again.
    m_Timers.AddTimer("a", 0, [] { throw std::runtime_error("broken bell"); });
    m_Timers.AddTimer("b", 0, Counter());
    RunFrames(3);
    EXPECT_EQ(m_Log->Take("broken bell"), 1);
    EXPECT_EQ(m_Fired, 1);
}

TEST_F(TimerManagerTest, ACountdownCountsOnBetweenItsSyncs) {
    int reads = 0;
    float shown = 0;
    const auto tool = CountdownValueBufferTool::Create(
        "label", [&] { return ++reads, 10.f; },
        {this, [&](CountdownValueBufferTool& source) { shown = source.GetValue(); }});
    EXPECT_EQ(shown, 10);
    reads = 0;

    RunSeconds(0.55);
    // Half a second is counted down without asking the source.
    EXPECT_NEAR(shown, 9.5, 0.11);
    EXPECT_EQ(reads, 0);
    RunSeconds(0.6);
    // A sync after one second read 10 again, and about 0.15 s has been counted down since.
    EXPECT_NEAR(shown, 9.9, 0.11);
    EXPECT_EQ(reads, 1);
}

TEST_F(TimerManagerTest, ACountdownThatIsPausedAtOnceStaysPausedUntilItIsStarted) {
    const auto tool = CountdownValueBufferTool::Create(
        "", [] { return 10.f; }, {this, [this](CountdownValueBufferTool&) { ++m_Fired; }});
    tool->PauseRecord();
    // Drops the calls made while the tool was being created, so only later ones count.
    m_Fired = 0;
    RunSeconds(2);
    EXPECT_EQ(m_Fired, 0);

    tool->StartRecord();
    RunSeconds(0.25);
    // Three calls fit one at the start and one after each further tenth of a second.
    EXPECT_EQ(m_Fired, 3);
}

} // namespace
} // namespace quorin
