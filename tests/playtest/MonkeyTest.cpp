#include "playtest/Monkey.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/model/MOBALadderPersonModel.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace quorin {
namespace {

class MonkeyTest : public GameTest {
protected:
    MonkeyTest() { Options().game.settings.Set("language", "en"); }
};

/// A ladder match runs far longer than the taps home take, and a doubled award's advert takes every tap:
/// from each, at the check after any one move, the random player still finds the bare hall.
TEST_F(MonkeyTest, FindsTheWayHomeFromALadderMatchAndFromUnderItsAdvert) {
    Play("enter\ndismiss\nwon match_1001\nwon match_1002");
    struct Case {
        const char* where;
        const char* script;
    };
    const Case cases[] = {
        {"a match just begun", "until Window_MOBA 20"},
        {"the advert of a doubled award",
         "until Window_MOBA 20\ntactic win\nquicktime win\nquicktime win\nuntil Claim 120\ntap Double\n"
         "until HouseAdvert"},
    };
    for (const Case& c : cases)
        for (const std::uint64_t seed : {1, 3}) {
            MOBAController::Instance().OpenLadderView(
                std::make_shared<MOBALadderPersonModel>(false, "Rival", 500, 100, 0, 0, 0, 0), 1, {});
            Play(c.script);
            Monkey monkey(*this, seed);
            EXPECT_NO_THROW(monkey.Play(1)) << c.where << ", seed " << seed;
        }
}

} // namespace
} // namespace quorin
