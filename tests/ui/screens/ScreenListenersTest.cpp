#include "engine/base/Signal.h"
#include "playtest/PlayFailure.h"
#include "playtest/ScreenSample.h"
#include "support/GameTest.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <vector>

namespace quorin {
namespace {

/// A screen that adds a listener to a record or manager on opening must take it off on closing, or
/// every visit leaves one more behind for the rest of the session. Set QUORIN_SCREEN to a part of a
/// name to try only those screens.
class ScreenListenersTest : public GameTest {};

TEST_F(ScreenListenersTest, ReopeningAScreenLeavesNoSignalListenersBehind) {
    // A kind of customer is introduced once only, so its popup cannot come up again.
    constexpr std::string_view kShownOnce[] = {"Pop_NewCusEnter"};
    const char* only = std::getenv("QUORIN_SCREEN");
    for (const std::string& name : ScreenSample::BuiltScreens()) {
        if ((only && name.find(only) == std::string::npos) ||
            std::ranges::find(kShownOnce, name) != std::end(kShownOnce))
            continue;
        SCOPED_TRACE(name);
        // The first visit may set up what lives on; the later ones must come back to the same count.
        std::vector<std::size_t> counts;
        try {
            for (int visit = 0; visit < 3; ++visit) {
                ScreenSample::Open(*this, name);
                ScreenSample::Close(Until(name));
                Wait(0.5);
                counts.push_back(SignalListeners::Total());
            }
        } catch (const PlayFailure& failure) {
            ADD_FAILURE() << failure.what();
        }
        if (counts.size() == 3)
            EXPECT_EQ(counts[2], counts[1])
                << "after each visit: " << counts[0] << ", " << counts[1] << ", " << counts[2];
        Away(0);
    }
}

} // namespace
} // namespace quorin
