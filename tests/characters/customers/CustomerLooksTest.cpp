#include "characters/customers/CustomerFactory.h"
#include "characters/customers/CustomerNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "config/people/CustomerCfgs.h"
#include "engine/assets/Assets.h"
#include "save/GameDataManager.h"
#include "support/GameTest.h"

#include <algorithm>
#include <map>
#include <set>

namespace quorin {
namespace {

class CustomerLooksTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Play("enter\nregulars\nfurnish 1\ndismiss");
    }
};

TEST_F(CustomerLooksTest, EveryKindHasItsLooksAndTwinsAreRareInTheHall) {
    for (const CustomerCfg& row : GameDataManager::CustomerCfgs().DesList()) {
        // A special visitor is one of a kind.
        if (!row.ItemPrefab.starts_with("Role_Cus_"))
            continue;
        const std::vector<std::string> looks = CustomerFactory::LooksOf(row.ItemPrefab);
        EXPECT_EQ(std::ssize(looks), CustomerFactory::kLooksPerKind) << row.ID;
        for (const std::string& look : looks)
            EXPECT_NE(App::Get<Assets>().FindTemplate(look), nullptr) << look;
    }

    // Early on only a few kinds come, and several of one kind are often inside at once.
    constexpr int kEach = 3;
    for (const char* kind : {"cus_1021", "cus_1001"})
        for (int guest = 0; guest < kEach; ++guest)
            Play(Format("customer {}", kind));
    Wait(1);
    std::map<std::string, std::set<std::string>> looksByKind;
    std::map<std::string, int> guestsByKind;
    for (const auto& guest : GameFactoryManager::CustomerFactory().HallCustoms()) {
        looksByKind[guest->GetID()].insert(guest->GetLookName());
        ++guestsByKind[guest->GetID()];
    }
    for (const char* kind : {"cus_1021", "cus_1001"}) {
        EXPECT_GE(guestsByKind[kind], 2) << kind;
        EXPECT_EQ(std::ssize(looksByKind[kind]), guestsByKind[kind]) << kind << " has twins";
    }
}

// At minute 7 of a new cafe, with two or three kinds unlocked, five clerks could stand in the line at once,
// and two of them side by side looked the same.
TEST_F(CustomerLooksTest, FiveOfOneKindInTheLineAtOnceAreNoTwins) {
    // More than the seats, so that those who come last wait in the line.
    for (int guest = 0; guest < 5; ++guest)
        GameFactoryManager::CustomerFactory().SpawnCustom("cus_1002");
    Wait(3);
    std::set<std::string> looks;
    int clerks = 0;
    for (const auto& guest : GameFactoryManager::CustomerFactory().HallCustoms())
        if (guest && guest->GetID() == "cus_1002") {
            ++clerks;
            EXPECT_TRUE(looks.insert(guest->GetLookName()).second) << guest->GetLookName() << " twice";
        }
    EXPECT_GE(clerks, 5);
}

// Past minute 7 of a new cafe seven of one kind could be inside at once, the seventh in the look of one of
// the six, and two of them stood side by side in the line.
TEST_F(CustomerLooksTest, AKindWhoseLooksAreAllWornInsideOrInTheStreetComesNoMore) {
    CustomerFactory& factory = GameFactoryManager::CustomerFactory();
    ASSERT_GE(factory.GetCustomerFilter().GetUnlocked().size(), 2u);
    const std::string full = "cus_1002";
    for (int guest = 0; guest < CustomerFactory::kLooksPerKind; ++guest)
        factory.SpawnCustom(full);
    Wait(1);
    std::set<std::string> kinds;
    for (int draw = 0; draw < 100; ++draw)
        kinds.insert(factory.GetRandArrival());
    EXPECT_FALSE(kinds.contains(full));
    EXPECT_GE(kinds.size(), 1u);

    // In the street another kind may have every look in sight, and one in the hall none.
    const std::string other = *kinds.begin();
    const auto inTheStreet = [&other](const std::string& id) {
        return id == other ? CustomerFactory::kLooksPerKind : 0;
    };
    for (int draw = 0; draw < 100; ++draw) {
        const std::string kind = factory.GetRandArrival(inTheStreet);
        EXPECT_NE(kind, other);
        EXPECT_NE(kind, full);
    }
}

} // namespace
} // namespace quorin
