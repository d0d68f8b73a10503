/*
 * Plays whole visits in a running hall: a guest walks in, sits down, shows his wish, and after a
 * tap either plays and pays or complains and goes. The tests cut the customer table down to one
 * kind, so that whoever comes is known, and then follow him through bubbles, seats and coins on
 * the floor. Crowds and long walks are watched by polling, and what counts at the end is that
 * seats, queues and stations are free again.
 */
#include "characters/base/BubblesNode.h"
#include "characters/customers/CustomerFactory.h"
#include "characters/customers/CustomerNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/GoodsFactory.h"
#include "config/people/CustomerCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "hall/decorations/HallSimpleConsumeNode.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/scene/HallSceneNode.h"
#include "hall/seats/HallPCController.h"
#include "hall/seats/Hall_PC_Site.h"
#include "hall/seats/Hall_PC_Site_Damaged.h"
#include "save/GameDataManager.h"
#include "save/records/people/CustomerUserData.h"
#include "support/GameTest.h"
#include "support/TableRows.h"

#include <cstdlib>

namespace quorin {
namespace {

class CustomerVisitTest : public GameTest {
protected:
    // The language is set before SetUp starts the game, since the complaints are compared as
    // English text.
    CustomerVisitTest() { Options().game.settings.Set("language", "en"); }

    void SetUp() override {
        GameTest::SetUp();
        Play("hall\nfurnish 2\nwait 1");
    }

    static CustomerFactory& Factory() { return GameFactoryManager::CustomerFactory(); }

    /// Makes "cus_1001", who likes only that game, the one kind of customer.
    static void OnlyFansOf(std::string_view game, std::string_view consumeWeights = "0, 1") {
        // Format turns doubled braces into single ones, while {0} and {1} take the game and the
        // weights.
        SetRows<CustomerCfgs>(
            Format(R"({{"ID": "cus_1001", "ItemPrefab": "Role_Cus_1001", "LikeGameIDs": ["{0}"],
                                          "ConsumeWeightsRange": [{1}]}})",
                   game, consumeWeights));
        // The factories are set up again only after the new row is in place, so that they start
        // from it.
        GameFactoryManager::Instance().Init();
        GameDataManager::CustomerUserData().GetOrNewCustomer("cus_1001")->SetCome();
    }

    // Returns once the wish is on show, which means that he sits at a PC and waits for a tap.
    Ref<CustomerNode> SeatCustomer() {
        const Ref<CustomerNode> customer = Factory().SpawnCustom_ByPublicity("cus_1001");
        Until("PlayGameBubble");
        return customer;
    }

    // Drops already picked up are passed over, and so are other awards such as VIP.
    static std::int64_t CoinsOnFloor() {
        std::int64_t coins = 0;
        for (const auto& drop : DropAwardNode::AllInstance())
            if (!drop->HasPicked() && drop->GetAwardType() == DropAbleAwardType::Coins)
                coins += drop->GetGoods().Count();
        return coins;
    }
};

TEST_F(CustomerVisitTest, WaitsForHisTapThenPlaysPaysAndLeaves) {
    OnlyFansOf("pcgame_1001");
    const Ref<CustomerNode> customer = SeatCustomer();
    // The seat is taken from him now, because he no longer exists when it is checked at the end.
    const auto seat = customer->GetUsingDec().As<Hall_PC_Site>();
    Wait(20);
    EXPECT_EQ(CoinsOnFloor(), 0);

    Tap("PlayGameBubble");
    // The Ref turns empty when his node is destroyed, so this waits until he is really gone.
    ASSERT_TRUE(WaitFor([&] { return !customer; }, 90));
    EXPECT_EQ(CoinsOnFloor(), 12);
    EXPECT_TRUE(seat->GetIsUseableSiteNow());
    EXPECT_TRUE(Factory().HallCustoms().empty());
}

TEST_F(CustomerVisitTest, LeavesWithoutPayingAndSaysWhy) {
    const struct {
        const char* game;
        bool isBroken;
        const char* complaint;
        /// Only a working PC counts him as received, whether the cafe has his game or not.
        std::size_t received;
    } cases[] = {{"pcgame_1003", false, "No Hairpin Rush?", 1}, {"pcgame_1001", true, "on a broken PC", 0}};

    std::size_t receptions = 0;
    // The listener holds the local counter by reference, so one listener serves both cases and the
    // counter is set back to zero for each.
    MEventCentre::AddListener<OnReceivingCustomerArgs>(
        MEventType::OnReceivingCustomer,
        Callback<const OnReceivingCustomerArgs&>::Unowned([&](const auto&) { ++receptions; }));
    for (const auto& [game, isBroken, complaint, received] : cases) {
        receptions = 0;
        OnlyFansOf(game);
        const Ref<CustomerNode> customer = SeatCustomer();
        const auto seat = customer->GetUsingDec().As<Hall_PC_Site>();
        // The PC breaks after he has sat down and before the tap, so he finds out only when he is
        // about to play.
        if (isBroken)
            seat->GetRepareDamage().GetDamagedInfo().SetDamaged();
        Tap("PlayGameBubble");
        Until("NotHaveLikeGameBubble");
        Sees(complaint);
        // The seat is free again while he still complains, not just once he has left the hall.
        EXPECT_FALSE(seat->GetUsingPerson());
        EXPECT_EQ(receptions, received);
        ASSERT_TRUE(WaitFor([&] { return !customer; }, 90));
        EXPECT_EQ(CoinsOnFloor(), 0);
    }
}

TEST_F(CustomerVisitTest, ACrowdDrainsAwayAndLeavesNothingBlocked) {
    OnlyFansOf("pcgame_1001", "3, 1");
    // Used as a condition for WaitFor, this taps every guest's bubble at each poll and also tells
    // whether the hall is empty.
    const auto tapWishesUntilEmpty = [] {
        for (const auto& customer : Factory().HallCustoms())
            customer->Bubble().WangGuanClick();
        return Factory().HallCustoms().empty();
    };
    const int seconds = std::getenv("QUORIN_LONG_TESTS") ? 3600 : 40;
    // Faster than the counter serves them, so that it turns some away.
    for (int arrival = 0; arrival < seconds; ++arrival) {
        // Arrivals 0, 3, 6 and so on enter by themselves, and the two after each of them by
        // publicity.
        Factory()
            .SpawnCustom("cus_1001")
            ->SetBehaviourTransition_Bool(arrival % 3 == 0 ? CustomerBehaviorCondition::AutoEnter
                                                           : CustomerBehaviorCondition::EnterByPublicity);
        // The result does not matter here: the call lets up to a second pass while the wishes are
        // tapped.
        WaitFor(tapWishesUntilEmpty, 1);
    }

    ASSERT_TRUE(WaitFor(tapWishesUntilEmpty, 300));
    const auto isTaken = [](Hall_PC_Site& seat) { return static_cast<bool>(seat.GetUsingPerson()); };
    // Asks for a PC that someone still uses, and there must be none.
    EXPECT_FALSE(HallPCController::Instance().GetPC(isTaken, false));
    for (const auto& station : HallSceneNode::GetSimpleConsumes()) {
        EXPECT_EQ(station->Queue_->Count(), 0);
        EXPECT_TRUE(station->GetFreeSite());
    }
}

TEST_F(CustomerVisitTest, AWalkerIsSortedByWhereHeStandsInEveryFrame) {
    OnlyFansOf("pcgame_1001", "1, 1");
    const Ref<CustomerNode> customer = Factory().SpawnCustom_ByPublicity("cus_1001");
    int missorted = 0;
    // His Ref is tested first, since he may be gone at any poll. While he is not seated, z has to
    // equal y to within 0.01, and each poll where it does not adds one.
    const auto isGone = [&] {
        if (!customer)
            return true;
        customer->Bubble().WangGuanClick();
        const Vec3 at = customer->GetNode().GetPosition();
        const bool isSeated = static_cast<bool>(customer->GetUsingDec().As<Hall_PC_Site>());
        missorted += !isSeated && std::abs(at.z - at.y) > 0.01f;
        return false;
    };
    ASSERT_TRUE(WaitFor(isGone, 180));
    EXPECT_EQ(missorted, 0);
}

TEST_F(CustomerVisitTest, ACrowdedFloorMergesDropsButNotIntoAStolenOne) {
    const auto drop = [](DropAbleAwardType type, int count) {
        return GameFactoryManager::GoodsFactory().CreateDropAwardInstance(type, count, {0, 0});
    };
    EXPECT_FALSE(drop(DropAbleAwardType::Coins, 0));
    Ref<DropAwardNode> last;
    // Counting from 1 leaves the floor one drop short of the setting: a setting of 30 would give
    // 29 drops.
    for (int i = 1; i < GameDataManager::GameSetting().DropNodeMergeAfterCount; ++i)
        last = drop(DropAbleAwardType::Coins, 1);
    // The newest drop is being lost, so the next coins must not go into it and vanish with it.
    last->LoseDestroy(5);

    const Ref<DropAwardNode> merged = drop(DropAbleAwardType::Coins, 100);
    const Ref<DropAwardNode> members = drop(DropAbleAwardType::VIP, 1);
    // The 100 coins have joined an older drop by the next frame and their own node is gone, while
    // the VIP finds no drop of its type and stays.
    Step();
    EXPECT_FALSE(merged);
    EXPECT_TRUE(members);
    EXPECT_EQ(CoinsOnFloor(), 128);
}

} // namespace
} // namespace quorin
