/*
 * Runs the game's start against a local server that plays both time sources, first failing and
 * then answering. The test enters from the loading screen, checks the waiting message and the pace
 * of the retries, then flips one shared flag and waits for the game to go on.
 */
#include "core/lifecycle/GameLifecycle.h"
#include "core/time/GetServerTime.h"
#include "engine/base/Format.h"
#include "platform/story/FirstPlotPlayer.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include <atomic>

namespace quorin {
namespace {

constexpr std::int64_t kTrueTime = 1'900'000'000;

/// Two time sources that answer with a maintenance page until the test brings them back.
class WaitForTimeTest : public GameTest {
protected:
    WaitForTimeTest() {
        Options().game.settings.Set("language", "en");
        Value::Map hosts;
        hosts.emplace_back("time-shop", m_Server.Url("/shop"));
        hosts.emplace_back("time-cdn", m_Server.Url("/cdn"));
        Options().game.settings.Set("hosts", std::move(hosts));
    }

    // Declared before the server, whose handler reads it: members are built in this order and
    // destroyed in reverse, so the flag outlives the handler. It is atomic so that the handler may
    // run on another thread.
    std::atomic<bool> m_IsUp = false;
    LoopbackServer m_Server{[this](const HttpRequest& request) {
        if (!m_IsUp)
            return NetworkReply{.status = 200, .body = "<!DOCTYPE html><p>Down for maintenance</p>"};
        const bool isShop = request.url.ends_with("/shop");
        return NetworkReply{.status = 200,
                            .body = isShop ? Format(R"({{"data": {{"t": {0}}}}})", kTrueTime)
                                           : Format("{0}", kTrueTime + 1)};
    }};
};

TEST_F(WaitForTimeTest, TheLoadingScreenSaysWhyItWaitsAndTheGameGoesOnOnceTheTimeIsChecked) {
    FirstPlotPlayer::MarkWatched();
    Until("Btn_EnterGame");
    Wait(0.5);
    Tap("Btn_Guest");
    Wait(5);
    Sees("Waiting to check the time");
    EXPECT_FALSE(GameLifecycle::IsGameInied());

    // Rounds of both sources begin at 0, 1, 3, 7, 15 and 31 s.
    const std::size_t asked = m_Server.Requests().size();
    Wait(20);
    // The wait covers about 5 to 25 s, which holds the rounds at 7 and 15 s: two rounds of two
    // sources make 4 requests.
    EXPECT_LE(m_Server.Requests().size() - asked, 4u);

    m_IsUp = true;
    ASSERT_TRUE(WaitFor(&GameLifecycle::IsGameInied, 90));
    EXPECT_TRUE(GetServerTime::IsGetServerTime());
    Gone("Window_Start");
}

} // namespace
} // namespace quorin
