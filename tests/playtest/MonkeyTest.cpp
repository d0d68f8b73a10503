#include "playtest/Monkey.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/model/MOBALadderPersonModel.h"
#include "minigames/vip/Pop_VipGameLottery.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"
#include "ui/popups/PopManager.h"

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

/// The prize wheel hides its close button while a free spin is left, so its spins are its only way on; each
/// prize opens the card of what it pays, with a close of its own, and a game's end can bring a second wheel
/// after the first. From the wheel, and from a card over it, the random player still finds the bare hall.
TEST_F(MonkeyTest, FindsTheWayHomeFromThePrizeWheelWhileFreeSpinsAreLeft) {
    Play("enter\nregulars\nwait 0.5");
    struct Case {
        const char* where;
        int freeSpins;
        bool underACard;
        /// Another wheel, with as many free spins, waits for its turn behind the first.
        bool twoWheels;
        std::uint64_t seed;
    };
    const Case cases[] = {
        {"the wheel", 1, false, false, 1},
        {"a card over the wheel", 1, true, false, 2},
        {"the wheel with three free spins", 3, false, false, 1},
        {"a card over the wheel with three free spins", 3, true, false, 2},
        {"the first of two wheels with three free spins each", 3, false, true, 1},
        {"a card over the first of two wheels with three free spins each", 3, true, true, 3},
    };
    for (const Case& c : cases) {
        const Ref<Pop_VipGameLottery> popup = Pop_VipGameLottery::Open();
        popup->GenerateItem("Game1001", c.freeSpins);
        Until("Pop_VipGameLottery");
        ASSERT_TRUE(Sight::FindShown("Pop_VipGameLottery/Close").empty()) << "the free spin comes first";
        if (c.twoWheels)
            PopManager::Instance().Open<Pop_VipGameLottery>(
                PopName::Pop_VipGameLottery,
                Callback<Pop_VipGameLottery&>::Unowned([spins = c.freeSpins](Pop_VipGameLottery& next) {
                    next.GenerateItem("Game1002", spins);
                }));
        if (c.underACard) {
            // The first prize that tells of itself: an item in the bag.
            std::optional<Vec2> prize;
            for (int slot = 1; slot <= 8 && !prize; ++slot)
                prize = FindTapPoint(Format("Slot{}", slot));
            ASSERT_TRUE(prize) << "no prize on the wheel opens a card";
            Tap(*prize);
            Until("StackPop_InBagItem");
        }
        Monkey monkey(*this, c.seed);
        EXPECT_NO_THROW(monkey.Play(1)) << c.where << ", seed " << c.seed;
    }
}

} // namespace
} // namespace quorin
