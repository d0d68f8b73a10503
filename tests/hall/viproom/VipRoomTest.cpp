/*
 * Plays through the cafe's VIP room: unlocking it, reaching its places on foot, and what guests do
 * there. The tests run the real scene and save data, push the unlock button or write decorations
 * into the save, then let game time pass and look at guests, devices and the bar. Guests are
 * followed through the records the bar keeps, and devices through IsPersonUse, the flag that
 * decides whether one is offered to a guest. Time matters throughout: a purchase needs a frame to
 * show, and a device is let go some time after its player stands up.
 */
#include "characters/customers/CustomerFactory.h"
#include "characters/customers/CustomerNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/movement/AStarAgentForCharacter.h"
#include "config/hall/HallDecoratCfgs.h"
#include "config/people/CustomerCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/events/EventArgs.h"
#include "core/events/EventCenter.h"
#include "core/events/MEventCentre.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/animation/Animator.h"
#include "engine/paths/PathFollower.h"
#include "hall/decorations/HallAndVIPRoom_DecPrefab.h"
#include "hall/scene/HallSceneNode.h"
#include "hall/viproom/VIPRoomBarcounterNode.h"
#include "hall/viproom/VIPRoomDevices.h"
#include "hall/viproom/VIPRoomSceneNode.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/people/CustomerUserData.h"
#include "save/records/vip/VipRoomUserData.h"
#include "support/GameTest.h"
#include "support/TableRows.h"
#include "ui/buttons/UIButton.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

// Starts each test in the hall with one known customer and the room still locked; a test that
// needs the room calls Open first.
class VipRoomTest : public GameTest {
protected:
    // The constructor runs before SetUp, so the language is already chosen when the base class
    // sets the game up.
    VipRoomTest() { Options().game.settings.Set("language", "en"); }

    void SetUp() override {
        GameTest::SetUp();
        Play("hall");
        // The weights 0, 1 make a customer who does not go for a cafe station; the last test swaps
        // in 1, 0 for one who always wants to.
        SetRows<CustomerCfgs>(
            R"({"ID": "cus_1001", "ItemPrefab": "Role_Cus_1001", "LikeGameIDs": ["pcgame_1001"],
                                                  "ConsumeWeightsRange": [0, 1]})");
        GameFactoryManager::Instance().Init();
        GameDataManager::CustomerUserData().GetOrNewCustomer("cus_1001")->SetCome();
    }

    // Room and Bar dereference what they find without a check, so they need the hall that SetUp
    // brings up. The bar's slot is there even while the room is locked.
    static VIPRoomSceneNode& Room() { return *VIPRoomSceneNode::GetInstance(); }
    static VIPRoomBarcounterNode& Bar() {
        return *VIPRoomSceneNode::Find<VIPRoomBarcounterNode>([](const BaseDecorateNode& slot) {
            return slot.cultivateType == HallDecorateTypeEnum::BarcounterZone;
        });
    }
    // Reads the lock from the scene rather than from the save, so it shows what the player sees.
    // The Lock node is switched off, not removed, and can still be found afterwards.
    static bool IsLocked() { return Room().GetNode().Find("Lock")->IsActiveInTree(); }

    /// The room opened, with its first bar and, if given, one device.
    void Open(const char* device = nullptr) {
        // Both conditions come before the button: without the won final the press is refused, and
        // the gold has to cover the price.
        Play("won match_1003\ngive goods_gold 80000");
        Room().Btn_UnlockESports();
        if (device)
            Buy(device);
        // As the main view does once the room has its bar: the door from the hall opens.
        EventCenter::SendEvent("UnlockVipRoom");
        // Gives the scene a frame to take up the unlocking and the purchase before the caller
        // looks at slots.
        Step();
    }

    // Writes the decoration into the save as owned and then as the one in use, past any shop or
    // price. The slot catches up later, so callers step or wait before they look at it.
    static void Buy(const std::string& id) {
        HallDecorationUserData& owned = GameDataManager::HallDecorationUserData();
        owned.AddDec(id, false);
        owned.UseDecoration(id);
    }

    // Spawns the customer bound for the VIP room directly, skipping the cafe; the walk-in test
    // uses SpawnCustom instead.
    static Ref<CustomerNode> Guest() {
        return GameFactoryManager::CustomerFactory().SpawnCustom_ToVIPRoom("cus_1001");
    }
    // The behaviour state stores its conditions under the enum's name, so the flag is looked up by
    // that text.
    static bool IsPlaying(const CustomerNode& guest) {
        return guest.BehaviorState().GetBool(EnumName(CustomerBehaviorCondition::UseVipConsume));
    }
};

// Covers the refusal before the final, then the unlocking, and checks that a repeated press
// neither charges nor announces again.
TEST_F(VipRoomTest, OpensOnlyAfterTheProvincialFinalAndTellsOnce) {
    int broadcasts = 0;
    MEventCentre::AddListener(MEventType::OnVipRoomUnlock_NoArgs, &Room(), [&] { ++broadcasts; });
    Play("give goods_gold 80000");

    Room().Btn_UnlockESports();
    EXPECT_TRUE(IsLocked());
    // The player starts with 400 coins, so 400 + 80000 = 80400 means that nothing was taken.
    EXPECT_EQ(GoodsBagUtility::Coin().GetGoodsCount(), 80400) << "refused without charging";
    EXPECT_FALSE(Room().UnlockButton()->IsInteractable()) << "greyed until the cup is won";

    Play("won match_1003");
    // Announces the win by hand so that the button has to light up in the room already on screen.
    MEventCentre::Broadcast(
        MEventType::OnESportsMatchComplete,
        OnESportsMatchCompleteArgs{.MatchID = "match_1003", .IsCompleteAll = true, .PlayerIsWinner = true});
    EXPECT_TRUE(Room().UnlockButton()->IsInteractable()) << "lit as the final is won";
    Room().Btn_UnlockESports();
    // The second press finds the room already open; the single broadcast and the single price
    // below depend on it doing nothing.
    Room().Btn_UnlockESports();
    Step();
    EXPECT_FALSE(IsLocked());
    EXPECT_EQ(broadcasts, 1);
    EXPECT_EQ(GoodsBagUtility::Coin().GetGoodsCount(), 80400 - GameDataManager::GameSetting().UnlockVIPRoom);
    EXPECT_TRUE(GameDataManager::VipRoomUserData().IsUnlock);
    EXPECT_TRUE(GameDataManager::HallDecorationUserData().IsUsed("VIPDec_Bar_1001")) << "no delivery wait";
    EXPECT_TRUE(Bar().IsPurchased());
    EXPECT_TRUE(Bar().m_VipPubGirl->IsActiveInTree());
}

TEST_F(VipRoomTest, EveryPlaceOfTheRoomCanBeWalkedToFromTheDoorWithEverythingBought) {
    Open();
    // Decorations that share a slot replace one another, so the last one bought for a slot is the
    // one whose places are tested.
    for (const auto& row : GameDataManager::HallDecoratCfgs().vipDecoratCfgs())
        Buy(row.ID);
    Step();
    std::vector<Ref<Node>> places;
    for (const Ref<BaseDecorateNode>& slot : Room().GetAllDecorateNode()) {
        ASSERT_TRUE(slot->IsPurchased()) << EnumName(slot->cultivateType);
        for (const char* name : {"Arrive", "MoveArriveTarget"})
            if (const Ref<Node> place = slot->InstancePrefab()->Find(name))
                places.push_back(place);
    }
    // Find skips a name that a prefab lacks, so without this count a lost place would go unnoticed
    // and untested.
    ASSERT_EQ(places.size(), 8u);

    std::vector<Ref<Node>> walkers;
    // Each place gets a walker of its own, all setting out from the hall's door together, so that
    // one wait serves every route.
    for (const Ref<Node>& place : places) {
        Node& walker = Node::Create("Walker");
        walker.Add<PathFollower>().SetSpeed(6);
        walker.Add<AStarAgentForCharacter>().InitNavAgent(HallSceneNode::GetHallEnterExitPos());
        walker.Get<AStarAgentForCharacter>()->SetMovePoint(Vec2(place->GetPosition()), {});
        walkers.emplace_back(walker);
    }
    Wait(8);
    // Arriving means within 0.05 units; a walker whose way is blocked stops farther off and is
    // reported with the path of his place.
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_LT(glm::distance(Vec2(walkers[i]->GetPosition()), Vec2(places[i]->GetPosition())), 0.05f)
            << places[i]->GetPath();
}

TEST_F(VipRoomTest, AGuestWithoutADeviceStrollsFourTimesAndLeaves) {
    Open();
    const Ref<CustomerNode> guest = Guest();
    // The emptiness test comes first because front() may not be called on an empty list.
    ASSERT_TRUE(WaitFor([&] { return !Bar().Guests().empty() && Bar().Guests().front()->FirstMoveEnd; }, 30));
    // Holding the shared pointer keeps the record readable after the bar has dropped the guest
    // from its list.
    const std::shared_ptr<VipRoomCustomerNode> record = Bar().Guests().front();

    ASSERT_TRUE(WaitFor([&] { return record->m_State == VipRoomCustomerNode::kDone; }, 120));
    EXPECT_EQ(record->WanderCount, 4);
    // The Ref turns false once the guest's node is gone, which is how these tests see that he has
    // left.
    EXPECT_TRUE(WaitFor([&] { return !guest; }, 60)) << "he walks out";
    Wait(1);
    EXPECT_TRUE(Bar().Guests().empty());
}

TEST_F(VipRoomTest, ADeviceFreedWhileAGuestStrollsIsHisOnceHeIsBack) {
    Open("VIPDec_Console_1001");
    const auto device = Room().GetNode().Find("Console")->Get<VIPRoomTVGameNode>();
    // Occupied by hand, the room's one device cannot be offered, so the guest has to stroll.
    device->IsPersonUse = true;
    const Ref<CustomerNode> guest = Guest();
    ASSERT_TRUE(WaitFor([&] { return !Bar().Guests().empty(); }, 30));
    const std::shared_ptr<VipRoomCustomerNode> record = Bar().Guests().front();
    // The device may be freed only once he is strolling; any earlier and he could take it without
    // a stroll.
    ASSERT_TRUE(WaitFor([&] { return record->m_State == VipRoomCustomerNode::kStrolling; }, 60));

    device->IsPersonUse = false;
    ASSERT_TRUE(WaitFor([&] { return IsPlaying(*guest); }, 60));
    // With no device he would stroll four times, as the test above shows; a count of 1 proves that
    // he took this one on his first return.
    EXPECT_EQ(record->WanderCount, 1) << "no second stroll";
}

// Samples the play on both sides of each change. With a use time of 10 seconds the looks fall at
// about 9.5 (playing), 10.5 (stood up, device still held) and 11.5 (device free).
TEST_F(VipRoomTest, EachKindOfDevicePlaysForItsTimeThenLetsGoASecondLater) {
    const struct {
        const char* decoration;
        const char* slot;
    } cases[] = {{"VIPDec_Console_1001", "Console"},
                 {"VIPDec_Arcade_1001", "Arcade"},
                 {"VIPDec_Vr_1001", "Vr"},
                 {"VIPDec_Racer_1001", "Racer"},
                 {"VIPDec_Dessert_1001", "Dessert"}};
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decoration);
        Buy(c.decoration);
        Step();
        const auto device = Room().GetNode().Find(c.slot)->Get<VIPRoomTVGameNode>();
        const float useTime = static_cast<float>(device->GetConfig()->UseTime);
        const Ref<CustomerNode> guest = Guest();

        ASSERT_TRUE(WaitFor([&] { return IsPlaying(*guest); }, 60));
        Step();
        const Ref<Node> glow = device->InstancePrefab()->Find("Playing");
        EXPECT_TRUE(glow->IsActiveInTree()) << "it lights up";
        EXPECT_TRUE(device->IsPersonUse);
        // Devices from earlier cases were left marked as used, so none remains to be offered.
        EXPECT_EQ(VIPRoomSceneNode::GetUnUseDevice(), nullptr) << "nobody else is offered it";
        Wait(useTime - 0.5);
        EXPECT_TRUE(IsPlaying(*guest));
        Wait(1);
        EXPECT_FALSE(guest->GetUsingDec()) << "stood up";
        EXPECT_FALSE(glow->IsActiveInTree());
        EXPECT_TRUE(device->IsPersonUse) << "for one more second";
        Wait(1);
        EXPECT_FALSE(device->IsPersonUse);
        EXPECT_TRUE(WaitFor([&] { return !guest; }, 60)) << "he leaves after playing";
        // The next case has this device to itself only if it is taken off the market.
        device->IsPersonUse = true;
    }
}

TEST_F(VipRoomTest, OnlyAMachineThatAsksForWalkingHasTheGuestTreadOnTheSpot) {
    const struct {
        const char* decoration;
        const char* slot;
        bool treads;
    } cases[] = {{"VIPDec_Vr_1001", "Vr", true}, {"VIPDec_Arcade_1001", "Arcade", false}};
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decoration);
        Buy(c.decoration);
        Step();
        const auto device = Room().GetNode().Find(c.slot)->Get<VIPRoomTVGameNode>();
        const Ref<CustomerNode> guest = Guest();
        // Treading takes both signs at once: the agent in its VIP movement and the animator at
        // walking speed while he stays at the machine.
        const auto treads = [&] {
            return guest->NavAgent().IsUseVipMove && guest->RoleTransAnimator()->GetFloat("moveSpeed") == 1;
        };
        ASSERT_TRUE(WaitFor([&] { return IsPlaying(*guest); }, 60));
        Wait(1);
        EXPECT_EQ(treads(), c.treads) << "while he plays";
        ASSERT_TRUE(WaitFor([&] { return !guest->GetUsingDec(); }, 60));
        EXPECT_FALSE(guest->NavAgent().IsUseVipMove) << "once he stands up";
        // The device clears its flag a second after he stands up. Marking it used before that
        // would be undone, and the next case's guest could be sent here.
        ASSERT_TRUE(WaitFor([&] { return !device->IsPersonUse; }, 5));
        device->IsPersonUse = true;
    }
}

TEST_F(VipRoomTest, ASeatedGuestKeepsHisSeatWhenTheDeviceIsReplaced) {
    Open("VIPDec_Console_1001");
    const auto device = Room().GetNode().Find("Console")->Get<VIPRoomTVGameNode>();
    const Ref<CustomerNode> guest = Guest();
    ASSERT_TRUE(WaitFor([&] { return IsPlaying(*guest); }, 60));

    // Puts another console into the same slot in the middle of the play.
    Buy("VIPDec_Console_1002");
    Wait(0.5);
    // The prefab is asked for after the swap, so this checks that the guest was moved to the new
    // console's seat and not left on the old one.
    EXPECT_EQ(guest->GetNode().GetParent(), device->TryGetDecPrefabInfo()->UsingSlots_.front());
    EXPECT_TRUE(IsPlaying(*guest));
    EXPECT_TRUE(WaitFor([&] { return !device->IsPersonUse; }, 30)) << "the play goes on and ends";
}

TEST_F(VipRoomTest, OnlyAWalkInWhoTriedNoStationMayGoOnToTheRoom) {
    // The closed case has to come first, since the room stays open for the rest of the test once a
    // case has opened it.
    const struct {
        const char* consumeWeights;
        bool isOpen;
        bool goesToTheRoom;
    } cases[] = {{"0, 1", false, false},
                 {"0, 1", true, true},
                 // He always wants to, but the cafe has no station: one try, and he has tried.
                 {"1, 0", true, false}};
    // Set once for all the cases, so they differ only in the customer's weights and in whether the
    // room is open.
    App::Get<GameSettings>().Setting().HalltoVIP = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.consumeWeights);
        if (c.isOpen && !GameDataManager::VipRoomUserData().IsUnlock)
            Open();
        // Doubled braces come out as single ones and {0} takes the weights, so "1, 0" gives the
        // range [1, 0].
        SetRows<CustomerCfgs>(Format(R"({{"ID": "cus_1001", "ItemPrefab": "Role_Cus_1001",
                                          "LikeGameIDs": ["pcgame_1001"], "ConsumeWeightsRange": [{0}]}})",
                                     c.consumeWeights));
        const Ref<CustomerNode> walkIn = GameFactoryManager::CustomerFactory().SpawnCustom("cus_1001");
        walkIn->SetBehaviourTransition_Bool(CustomerBehaviorCondition::AutoEnter);
        bool cameToTheBar = false;
        ASSERT_TRUE(WaitFor(
            [&] {
                // Once seen, the visit stays noted: the bar forgets a guest who leaves, so asking
                // after the wait would be too late.
                cameToTheBar = cameToTheBar || std::ranges::any_of(Bar().Guests(), [&](const auto& guest) {
                                   return guest->node == walkIn;
                               });
                return !walkIn;
            },
            200))
            << "he leaves in the end";
        EXPECT_EQ(cameToTheBar, c.goesToTheRoom);
    }
}

} // namespace
} // namespace quorin
