#include "app/BesideThread.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/base/App.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <latch>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace quorin {
namespace {

TEST(BesideThreadTest, HandsOverWhatItMadeAndThrowsItsFailureOnTheCallersThread) {
    std::optional<std::vector<int>> made;
    std::thread::id maker;
    BesideThread making;
    making.Start([&] {
        made.emplace(1000, 7);
        maker = std::this_thread::get_id();
    });
    making.Join();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->size(), 1000U);
    EXPECT_NE(maker, std::this_thread::get_id());

    BesideThread failing;
    failing.Start([] { throw std::runtime_error("beside"); });
    EXPECT_THROW(failing.Join(), std::runtime_error);
    EXPECT_NO_THROW(failing.Join());
}

TEST(BesideThreadTest, IsWaitedForWhenTheCallerFailsFirst) {
    // What it works on goes with the caller's frame: the thread must have ended before the frame does.
    bool isDone = false;
    std::latch callerFailed(1);
    try {
        BesideThread working;
        working.Start([&] {
            callerFailed.wait();
            isDone = true;
            throw std::runtime_error("beside, dropped");
        });
        callerFailed.count_down();
        throw std::logic_error("caller");
    } catch (const std::logic_error&) {
        EXPECT_TRUE(isDone);
    }
}

/// On the desktop the game starts while its window opens, and the window's sound is opened after: a sound
/// that the first scene played as it was made would be lost.
class FirstSceneTest : public GameTest {};

TEST_F(FirstSceneTest, PlaysNoSoundUntilItsFirstFrame) {
    EXPECT_TRUE(App::Get<RecordingAudioOutput>().Voices().empty());
}

} // namespace
} // namespace quorin
