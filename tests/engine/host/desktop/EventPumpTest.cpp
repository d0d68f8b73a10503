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
TEST_F(EventPumpTest, AResizeLosesThePictureAtOnceAndOnceMoreAfterItSettles) {
    using namespace std::chrono;
    // Whatever the window's opening brought is taken first.
    m_Events.Poll();
    m_Events.TakeExposure(steady_clock::now() + hours(1));
    Send(SDL_WINDOWEVENT_SIZE_CHANGED);
    const auto now = steady_clock::now();
    EXPECT_TRUE(m_Events.TakeExposure(now));
    EXPECT_FALSE(m_Events.TakeExposure(now));
    EXPECT_TRUE(m_Events.TakeExposure(now + seconds(1)));
    EXPECT_FALSE(m_Events.TakeExposure(now + seconds(2))) << "only once";

    Send(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_TRUE(m_Events.TakeExposure(now + seconds(3)));
    EXPECT_FALSE(m_Events.TakeExposure(now + hours(1))) << "an uncovered window needs no second picture";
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
    m_Events.WaitUntil(start + seconds(5));
    const auto slept = steady_clock::now() - start;
    uncover.join();
    EXPECT_LT(slept, milliseconds(500)) << "slept through the window's coming back";
    m_Events.Poll();
    EXPECT_TRUE(m_Events.TakeExposure(steady_clock::now())) << "drawn again as soon as it is seen";
}

} // namespace
} // namespace quorin
