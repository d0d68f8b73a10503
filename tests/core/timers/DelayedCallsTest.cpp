/*
 * Checks the ways to run code later: named coroutines, delayed calls, per-frame updates, jobs on
 * worker threads and waits that follow the game speed. Callbacks and routines append marks to one
 * string, so a single comparison shows what ran, how often and in which order. The tests move time
 * by running frames, and only the worker tests involve other threads.
 */
#include "core/events/MEventCentre.h"
#include "core/timers/CoroutineManager.h"
#include "core/timers/DelayCallAction.h"
#include "core/timers/GameAccel.h"
#include "core/timers/MainDispatcher.h"
#include "engine/scene/FrameClock.h"
#include "support/AppTest.h"

#include <latch>

namespace quorin {
namespace {

class DelayedCallsTest : public AppTest, public Object {
public:
    // The callback is tied to the fixture and holds its own copy of the mark, so it can outlive
    // the call that made it.
    Callback<> Note(char mark) {
        return {this, [this, mark] { m_Trail += mark; }};
    }

    // Leaves a mark as soon as it starts and then once a second. It has no end of its own, so it
    // runs until its name is removed or taken over.
    Routine NoteEverySecond(char mark) {
        while (true) {
            m_Trail += mark;
            co_await WaitSeconds(1);
        }
    }

    // Replaces itself while its own first step is still running. The '!' after the wait must not
    // appear, because by then the name belongs to another routine.
    Routine HandOverAtOnce() {
        CoroutineManager::Instance().AddCoroutine("loop", NoteEverySecond('b'));
        co_await WaitFrame();
        m_Trail += '!';
    }

    Routine PlayRound(float seconds) {
        co_await WaitForSecondsGameAccelable(seconds);
        m_Trail += 'r';
    }

    std::string m_Trail;
};

TEST_F(DelayedCallsTest, ANameHoldsOneRoutineEvenIfItReplacesItselfInItsFirstStep) {
    auto& routines = CoroutineManager::Instance();
    routines.AddCoroutine("loop", NoteEverySecond('a'));
    routines.AddCoroutine("loop", HandOverAtOnce());
    RunSeconds(1.5);
    routines.RemoveCoroutine("loop");
    RunSeconds(2);
    // The first step runs inside AddCoroutine, which gives 'a' before any frame. The loop that
    // takes over marks 'b' at 0 s and 1 s, and the removal at 1.5 s stops it.
    EXPECT_EQ(m_Trail, "abb");
}

TEST_F(DelayedCallsTest, RemovingAllSparesOnlyUnnamedCalls) {
    auto& routines = CoroutineManager::Instance();
    routines.DelayStart(1, Note('u'));
    routines.DelayStart("named", 1, Note('n'));
    routines.RemoveAll();
    RunSeconds(2);
    EXPECT_EQ(m_Trail, "u");
}

TEST_F(DelayedCallsTest, UpdatesFollowRealTimeOrTheFixedStep) {
    float slow = 0;
    float fast = 0;
    FrameClock::Instance().SetTimeScale(2);
    CoroutineManager::Instance().AddUpdate("slow", {this, [&](float step) { slow += step; }}, 1);
    CoroutineManager::Instance().AddUpdate("fast", {this, [&](float step) { fast += step; }}, 0.01f);
    // 150 frames are 2.5 s of real time and 5 s of game time at double speed. The one-second
    // update ignores the scale and fires twice, adding up to 2. The 0.01 s update runs on the
    // fixed step instead and collects the 5 game seconds.
    RunFrames(150);

    EXPECT_EQ(slow, 2);
    EXPECT_NEAR(fast, 5, 0.03);
    EXPECT_EQ(m_Log->Count("协程Update"), 1);
}

TEST_F(DelayedCallsTest, AnUpdateActionAddedInAPassRunsFromTheNext) {
    auto& actions = DelayCallAction::Instance();
    actions.AddUpdateAction("first", {this, [&](float) {
                                          actions.RemoveUpdateAction("first");
                                          actions.AddUpdateAction("second",
                                                                  {this, [&](float) { m_Trail += 's'; }});
                                      }});
    RunFrames(3);
    // The first pass runs only "first", which swaps itself for "second"; the other two passes each
    // leave an 's'.
    EXPECT_EQ(m_Trail, "ss");
}

TEST_F(DelayedCallsTest, WhatAWorkerQueuesRunsOnceAndInOrder) {
    std::latch queued(1);
    // The callbacks are made here on the main thread and copied into the job, which only queues
    // them.
    MainDispatcher::RunAsync([&, late = Note('z'), first = Note('a'), second = Note('b')] {
        MainDispatcher::QueueOnMainThread(late, 1);
        MainDispatcher::QueueOnMainThread(first);
        MainDispatcher::QueueOnMainThread(second);
        queued.count_down();
    });
    // Waiting for the latch makes sure that all three calls are queued before any frame runs, so
    // the timing below does not depend on the worker.
    queued.wait();
    RunSeconds(0.9);
    EXPECT_EQ(m_Trail, "ab");
    RunSeconds(1);
    EXPECT_EQ(m_Trail, "abz");
}

TEST_F(DelayedCallsTest, FailingJobsGiveTheirThreadsBackAndShutdownWaitsForThem) {
    // Three times as many jobs as threads, so all of them can start only if a job that throws
    // still frees its thread.
    constexpr int kJobs = MainDispatcher::maxThreads * 3;
    std::atomic<int> started = 0;
    for (int job = 0; job < kJobs; ++job) {
        MainDispatcher::RunAsync([&] {
            ++started;
            throw std::runtime_error("broken job");
        });
    }
    // Shutdown must wait for the jobs, since they hold a reference to a local counter.
    RenewApp();
    EXPECT_EQ(started, kJobs);
}

TEST_F(DelayedCallsTest, TheGameSpeedShortensAWaitThatIsUnderWay) {
    MEventCentre::AddListener(MEventType::OnGameAccelChanged_NoArgs, Note('c'));
    CoroutineManager::Instance().StartRoutine(PlayRound(3));
    RunSeconds(1);
    GameAccel::SetTimeScale(2);
    // Setting the same speed again must not raise the event, so there is just one 'c'.
    GameAccel::SetTimeScale(2);
    // One of the three seconds has passed at normal speed. The other two take one second at double
    // speed, so the wait is still open after 0.9 s and over after 1.1 s.
    RunSeconds(0.9);
    EXPECT_EQ(m_Trail, "c");
    RunSeconds(0.2);
    EXPECT_EQ(m_Trail, "cr");
}

} // namespace
} // namespace quorin
