#include "playtest/Monkey.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/model/MOBALadderPersonModel.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace quorin {
namespace {

class MonkeyTest : public GameTest {
protected:
    MonkeyTest() { Options().game.settings.Set("language", "en"); }
};

/// A ladder match runs far longer than the taps home take, its quick-time games and banners wait on taps out
/// of turn, and a doubled award's advert takes every tap: from each, at the check after the moves, the random
/// player still finds the bare hall.
TEST_F(MonkeyTest, FindsTheWayHomeFromALadderMatchAndFromUnderItsAdvert) {
    Play("enter\ndismiss\nwon match_1001\nwon match_1002");
    struct Case {
        const char* where;
        const char* script;
        std::uint64_t seed;
        /// The random moves before the check.
        std::int64_t moves;
    };
    const Case cases[] = {
        {"a match just begun", "until Window_MOBA 20", 1, 1},
        {"a match just begun", "until Window_MOBA 20", 3, 1},
        {"a match played at random", "until Window_MOBA 20", 2, 50},
        {"the advert of a doubled award",
         "until Window_MOBA 20\ntactic win\nquicktime win\nquicktime win\nuntil Claim 120\ntap Double\n"
         "until HouseAdvert",
         1, 1},
    };
    for (const Case& c : cases) {
        // A rival far below the team, who is beaten at the right answers.
        MOBAController::Instance().OpenLadderView(
            std::make_shared<MOBALadderPersonModel>(false, "Rival", 500, 100, 0, 0, 0, 0), 1, {});
        Play(c.script);
        Monkey monkey(*this, c.seed);
        EXPECT_NO_THROW(monkey.Play(c.moves)) << c.where << ", seed " << c.seed;
    }
}

} // namespace
} // namespace quorin
