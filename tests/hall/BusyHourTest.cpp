#include "characters/base/BubblesNode.h"
#include "characters/customers/CustomerFactory.h"
#include "characters/customers/CustomerNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/special/SpecialCustomerNode.h"
#include "characters/special/SpecialCustomer_Overwrite_Template.h"
#include "config/people/CustomerCfgs.h"
#include "core/events/MEventCentre.h"
#include "economy/goods/GoodsIDs.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "hall/decorations/HallSimpleConsumeNode.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/floor/RubbishNode.h"
#include "hall/scene/HallSceneNode.h"
#include "hall/seats/HallPCController.h"
#include "hall/seats/Hall_PC_Site.h"
#include "playtest/EnterGame.h"
#include "save/GameDataManager.h"
#include "support/GameTest.h"

#include "ui/popups/PopManager.h"
#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <set>

namespace quorin {
namespace {

/// Longer than any visit stays in one state, however crowded the hall: a customer, seat or line that
/// keeps one state or one occupant for longer is stuck.
constexpr double kStuckSeconds = 240;
/// Longer than any visit lasts: the wish, the game, the snacks and the way out. A customer who is still
/// about after that goes round in circles.
constexpr double kLongestVisitSeconds = 900;

/// Every coin that reaches the floor, and where it goes from there, as the game reports it.
struct CoinLedger {
    std::int64_t dropped = 0;
    std::int64_t collected = 0;
    std::int64_t stolen = 0;

    static std::int64_t Coins(const OnPickUpDropNodeArgs& args) {
        return args.goods.goodsID == GoodsIDs::kCoin ? args.goods.Count() : 0;
    }

    void Listen() {
        const auto add = [](std::int64_t& sum) {
            return Callback<const OnPickUpDropNodeArgs&>::Unowned(
                [&sum](const OnPickUpDropNodeArgs& args) { sum += Coins(args); });
        };
        MEventCentre::AddListener<OnPickUpDropNodeArgs>(MEventType::OnDropNodeLaid, add(dropped));
        MEventCentre::AddListener<OnPickUpDropNodeArgs>(MEventType::OnPickUpDropNode, add(collected));
        MEventCentre::AddListener<OnPickUpDropNodeArgs>(MEventType::OnDropNodeStolen, add(stolen));
    }

    static std::int64_t Lying() {
        std::int64_t coins = 0;
        for (const auto& drop : DropAwardNode::AllInstance())
            if (!drop->HasPicked() && drop->GetAwardType() == DropAbleAwardType::Coins)
                coins += drop->GetGoods().Count();
        return coins;
    }
};

/// Who someone is, even after another has taken the memory of one who left. Zero for nobody.
template <class Role>
int Identity(const Role* someone) {
    const auto* component = dynamic_cast<const Component*>(someone);
    return component ? component->GetInstanceId() : 0;
}

/// How long something has held on to one state.
template <class State>
struct Holding {
    State state{};
    double since = 0;

    /// Seconds in the same state, as of `now`.
    double Update(const State& now, double at) {
        if (now != state) {
            state = now;
            since = at;
        }
        return at - since;
    }
};

class BusyHourTest : public GameTest {
protected:
    BusyHourTest() { Options().game.settings.Set("language", "en"); }

    /// The busiest hall: every decoration, game and member of staff, and no popup introducing anyone.
    void SetUp() override {
        GameTest::SetUp();
        Play("enter");
        BuyEverything(*this);
        Play("wait 1");
    }

    static CustomerFactory& Factory() { return GameFactoryManager::CustomerFactory(); }

    static std::vector<Ref<Hall_PC_Site>> Seats() {
        std::vector<Ref<Hall_PC_Site>> seats;
        HallPCController::Instance().GetPC(
            [&](Hall_PC_Site& seat) {
                seats.emplace_back(&seat);
                return false;
            },
            false);
        return seats;
    }

    /// What a player does now and then: taps wishes, coins, rubbish and visitors, and closes what pops up.
    void PlayerTaps(int second) {
        if (second % 4 == 0)
            for (const auto& customer : Factory().HallCustoms())
                customer->Bubble().WangGuanClick();
        if (second % 7 == 0) {
            PopManager::Instance().CloseAll();
            for (const auto& visitor : Factory().SpecialCustomers()) {
                const std::string exclamation = visitor->GetID() + "/Bubbles/Styles/ExclamationBubble";
                // One visitor may stand in front of another; the player taps the one that he can reach.
                const std::string target =
                    App::Get<Scene>().FindActive(exclamation) ? exclamation : visitor->GetID();
                if (const auto point = FindTapPoint(target))
                    Tap(*point);
            }
        }
        if (second % 11 == 0)
            for (const auto& drop : DropAwardNode::AllInstance())
                drop->PickUp();
        if (second % 13 == 0)
            for (const auto& rubbish : RubbishNode::RubbishInstance())
                rubbish->PickRubbish(false);
    }
};

TEST_F(BusyHourTest, EveryoneMovesOnNothingStaysBlockedAndNoCoinIsLost) {
    CoinLedger ledger;
    ledger.Listen();
    // The pupils come only with the teacher's game.
    std::vector<const CustomerCfg*> specials = GameDataManager::CustomerCfgs().GetSpecialCustomerCfgsList();
    std::erase_if(specials, [](const CustomerCfg* row) { return row->DailyComeTimesLimit < 1; });
    ASSERT_FALSE(specials.empty());

    std::map<int, Holding<std::string>> customers;
    std::map<int, double> visitorsArrival;
    std::map<int, double> customersArrival;
    std::map<const Hall_PC_Site*, Holding<int>> seats;
    std::map<const QueueUpNode*, Holding<int>> lines;
    std::set<std::string> stuck;
    int seen = 0;
    double longestState = 0;
    double longestVisit = 0;
    double now = 0;
    const auto watch = [&] {
        for (const auto& customer : Factory().HallCustoms()) {
            seen += !customers.contains(customer->GetInstanceId());
            // One who waits in a line moves up in it.
            const std::string state(customer->BehaviorState().GetStateName());
            const Vec3 at = customer->GetNode().GetPosition();
            const double held = customers[customer->GetInstanceId()].Update(
                Format("{} {:.1f} {:.1f}", state, at.x, at.y), now);
            longestState = std::max(longestState, held);
            if (held >= kStuckSeconds)
                stuck.insert(Format("{} in {}", customer->GetID(), state));
            const double visit =
                now - customersArrival.try_emplace(customer->GetInstanceId(), now).first->second;
            longestVisit = std::max(longestVisit, visit);
            if (visit >= kLongestVisitSeconds)
                stuck.insert(Format("{} who never leaves, now in {}", customer->GetID(), state));
        }
        for (const auto& visitor : Factory().SpecialCustomers())
            if (now - visitorsArrival.try_emplace(visitor->GetInstanceId(), now).first->second >=
                kStuckSeconds)
                stuck.insert(Format("the visitor {}", visitor->GetID()));
        for (const auto& seat : Seats()) {
            const Ref<IDecUser> user = seat->GetUsingPerson();
            if (seats[seat.Get()].Update(Identity(user.Get()), now) >= kStuckSeconds && user)
                stuck.insert("a PC seat");
        }
        for (const auto& station : HallSceneNode::GetSimpleConsumes()) {
            if (!station)
                continue;
            const auto head = station->Queue_->Peek();
            // One who is gone but keeps the head of the line blocks it as well.
            if (lines[station->Queue_.Get()].Update(Identity(head.Get()), now) >= kStuckSeconds &&
                station->Queue_->Count() > 0)
                stuck.insert("the line at a station");
        }
        return false;
    };

    // Exit wins from whatever he is doing, and is taken at the next update, never inside the setter.
    std::set<std::string> sentOutFrom;
    const auto sendOneOut = [&](std::size_t turn) {
        const std::vector<Ref<CustomerNode>> hall = Factory().HallCustoms();
        if (hall.empty())
            return;
        const Ref<CustomerNode> customer = hall[turn % hall.size()];
        const std::string before(customer->BehaviorState().GetStateName());
        if (before == "ExitHall")
            return;
        customer->SetBehaviourTransition_Bool(CustomerBehaviorCondition::Exit);
        EXPECT_EQ(customer->BehaviorState().GetStateName(), before) << "the setter took the transition";
        Step();
        if (customer)
            EXPECT_EQ(customer->BehaviorState().GetStateName(), "ExitHall") << "he stays in " << before;
        sentOutFrom.insert(before);
    };

    const int minutes = std::getenv("QUORIN_LONG_TESTS") ? 60 : 8;
    for (int minute = 0; minute < minutes; ++minute) {
        Factory().SpawnSpecialCustom(specials.at(static_cast<std::size_t>(minute) % specials.size())->ID);
        for (int second = 0; second < 60; ++second) {
            // Quiet at the end of each minute, so that no coin is in flight when they are counted.
            if (second < 55)
                PlayerTaps(second);
            now = minute * 60 + second;
            if (second == 30 && minute % 2 == 1)
                sendOneOut(static_cast<std::size_t>(minute));
            WaitFor(watch, 1);
        }
        EXPECT_EQ(ledger.dropped, ledger.collected + ledger.stolen + CoinLedger::Lying())
            << "in minute " << minute;
    }

    EXPECT_THAT(stuck, testing::IsEmpty());
    EXPECT_FALSE(sentOutFrom.empty());
    EXPECT_GT(seen, minutes * 3) << "the hall was never busy";
    EXPECT_GT(ledger.collected, 0);
    RecordProperty("longest_state_seconds", std::to_string(longestState));
    RecordProperty("longest_visit_seconds", std::to_string(longestVisit));
}

} // namespace
} // namespace quorin
