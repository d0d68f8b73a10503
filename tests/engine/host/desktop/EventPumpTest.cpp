#include "engine/host/desktop/EventPump.h"
#include "engine/host/desktop/Window.h"
#include "support/AppTest.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace quorin {
namespace {

class EventPumpTest : public AppTest {
protected:
    void Send(SDL_WindowEventID kind) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(m_Window.Handle());
        event.window.event = static_cast<Uint8>(kind);
        SDL_PushEvent(&event);
        m_Events.Poll();
    }

    Window m_Window{Window::Mode::Offscreen, glm::ivec2(64, 96)};
    EventPump m_Events{m_Window};
};

/// A resized window holds what the system kept of its old pixels: the picture is drawn whole at once, and
/// once more when the driver has had time to fit its buffers, which on some drivers takes a few pictures.
/// An uncovered window, or one shown again, has lost only the pixels that the window showed: the picture
/// kept for it is still whole.
TEST_F(EventPumpTest, AResizeLosesThePictureAtOnceAndOnceMoreAfterItSettlesAndUncoveringOnlyThePixels) {
    using namespace std::chrono;
    using Exposure = EventPump::Exposure;
    // Whatever the window's opening brought is taken first.
    m_Events.Poll();
    m_Events.TakeExposure(steady_clock::now() + hours(1));
    // Read before the resize, the moment lies before its settling however slowly the test runs; an hour
    // after it, past it.
    const auto before = steady_clock::now();
    Send(SDL_WINDOWEVENT_SIZE_CHANGED);
    EXPECT_EQ(m_Events.TakeExposure(before), Exposure::Picture);
    EXPECT_EQ(m_Events.TakeExposure(before), Exposure::None);
    EXPECT_EQ(m_Events.TakeExposure(before + hours(1)), Exposure::Picture);
    EXPECT_EQ(m_Events.TakeExposure(before + hours(2)), Exposure::None) << "only once";

    for (const SDL_WindowEventID kind : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SHOWN}) {
        Send(kind);
        EXPECT_EQ(m_Events.TakeExposure(before + hours(3)), Exposure::Pixels);
        EXPECT_EQ(m_Events.TakeExposure(before + hours(4)), Exposure::None)
            << "an uncovered window needs no second picture";
    }
    // Uncovered as it is resized, the picture is drawn whole.
    const auto again = steady_clock::now();
    Send(SDL_WINDOWEVENT_EXPOSED);
    Send(SDL_WINDOWEVENT_SIZE_CHANGED);
    EXPECT_EQ(m_Events.TakeExposure(again), Exposure::Picture);
    EXPECT_EQ(m_Events.TakeExposure(again), Exposure::None);
}

/// Out of sight the game sleeps up to a second between its wakes. The window's coming back into sight, and a
/// tap or a key, are events, and each must end the sleep at once and be taken.
TEST_F(EventPumpTest, AnEventEndsTheSleepOutOfSightAtOnce) {
    using namespace std::chrono;
    m_Events.Poll();
    m_Events.TakeExposure(steady_clock::now() + hours(1));
    const auto start = steady_clock::now();
    const Uint32 windowId = SDL_GetWindowID(m_Window.Handle());
    std::thread uncover([windowId] {
        std::this_thread::sleep_for(milliseconds(50));
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = windowId;
        event.window.event = SDL_WINDOWEVENT_EXPOSED;
        SDL_PushEvent(&event);
    });
    // Only a sleep that the event did not end reaches the deadline.
    const auto deadline = start + minutes(2);
    m_Events.WaitUntil(deadline);
    const bool isWokenByTheEvent = steady_clock::now() < deadline;
    uncover.join();
    EXPECT_TRUE(isWokenByTheEvent) << "slept through the window's coming back";
    m_Events.Poll();
    EXPECT_EQ(m_Events.TakeExposure(steady_clock::now()), EventPump::Exposure::Pixels)
        << "shown again as soon as it is seen";
}

} // namespace
} // namespace quorin
