/*
 * Checks a customer's rules on config rows made by hand: which game he wishes for, how long a
 * round lasts, what it pays and which kinds may come. A wish is built straight from such a row,
 * without a guest who walks in. Live wishes, VIP and saved statistics count in later draws, so the
 * steps within a test build on one another.
 */
#include "characters/customers/CustomerFactory.h"
#include "characters/visit/CustomerBehaviour_UsePC_Model.h"
#include "config/hall/HallDecoratCfgs.h"
#include "config/people/CustomerCfgs.h"
#include "economy/goods/GoodsBagUtility.h"
#include "save/GameDataManager.h"
#include "save/records/hall/ExtraCoinsUserData.h"
#include "save/records/profile/InGameStatistics.h"
#include "support/SavedGameTest.h"
#include "support/TableRows.h"

#include <list>
#include <set>

namespace quorin {
namespace {

using Wish = CustomerBehaviour_UsePC_Model;

class CustomerRulesTest : public SavedGameTest {
protected:
    static constexpr const char* kOwned = "pcgame_1001";
    static constexpr const char* kMissing = "pcgame_1016";

    static CustomerCfg Fan(std::vector<std::string> games, std::string id = "cus_1001") {
        CustomerCfg row;
        row.ID = std::move(id);
        row.LikeGameIDs = std::move(games);
        return row;
    }

    // Each wish is gone before the next is built, so these never add up to several alive at once.
    // Forty draws make it all but sure that a game left to chance turns up.
    static std::set<std::string> WishesOf(const CustomerCfg& customer) {
        std::set<std::string> wishes;
        for (int visit = 0; visit < 40; ++visit)
            wishes.insert(Wish(customer).GetGameID());
        return wishes;
    }
};

TEST_F(CustomerRulesTest, OnlyFourAtOnceWishForGamesThatTheCafeLacks) {
    // A wish for a missing game holds one of the four places while its object lives, so they are
    // kept here until pop_back frees one.
    std::list<Wish> seated;
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(seated.emplace_back(Fan({kMissing})).GetGameID(), kMissing);

    EXPECT_EQ(WishesOf(Fan({kMissing, kOwned})), std::set<std::string>{kOwned});
    EXPECT_EQ(Wish(Fan({kMissing})).GetGameID(), "");

    seated.pop_back();
    EXPECT_TRUE(WishesOf(Fan({kMissing, kOwned})).contains(kMissing));
}

TEST_F(CustomerRulesTest, TheChoosyCustomerPassesOverTheFirstGameWhileTheCafeIsNew) {
    const CustomerCfg choosy = Fan({kOwned, kMissing}, "cus_1021");
    EXPECT_FALSE(WishesOf(choosy).contains(kOwned));
    EXPECT_TRUE(WishesOf(Fan({kOwned}, "cus_1021")).contains(kOwned));

    GoodsBagUtility::VIP().Add(10);
    EXPECT_FALSE(WishesOf(choosy).contains(kOwned));
    // The VIP alone changed nothing; with ten received customers on top he takes the first game
    // too.
    GameDataManager::InGameStatistics().receptionCusNum = 10;
    EXPECT_TRUE(WishesOf(choosy).contains(kOwned));
}

TEST_F(CustomerRulesTest, ThePcAndItsPartsChangeTheLengthOfARound) {
    const Wish tenSeconds(Fan({kOwned}));
    const auto pcs = ParseRows<HallDecoratCfgs>(R"(
        {"Affects": [{"Type": "PCUseTimeReduce", "Value": "20"}]},
        {"Affects": [{"Type": "PCUseTimeReduce", "Value": "100"}]})");

    // 10 s less 20 % is 8 s; the parts then take off a tenth (7.2 s) or, with true, add one (8.8
    // s).
    EXPECT_NEAR(tenSeconds.GetPlayTime(pcs[0], {false, 10}), 7.2f, 1e-4);
    EXPECT_NEAR(tenSeconds.GetPlayTime(pcs[0], {true, 10}), 8.8f, 1e-4);
    EXPECT_FLOAT_EQ(tenSeconds.GetPlayTime(pcs[1], {}), 0.1f);
}

TEST_F(CustomerRulesTest, ExtraCoinsDoubleThePaymentOfAGameUnderWay) {
    const Wish wish(Fan({kOwned}));
    const std::int64_t usual = wish.GetPayment();
    ASSERT_GT(usual, 0);

    GameDataManager::ExtraCoinsUserData().AddTimeByAds();
    EXPECT_EQ(wish.GetPayment(), 2 * usual);
}

TEST_F(CustomerRulesTest, AKindOfCustomerStaysUnlocked) {
    SetRows<CustomerCfgs>(R"(
        {"ID": "cus_1001", "ComeWeight": "1"},
        {"ID": "cus_1002", "ComeWeight": "1", "Come": [{"Type": "needVIP", "Value": ["50"]}]})");
    CustomerFactory factory;
    EXPECT_EQ(factory.GetCustomerFilter().GetUnlock_ListCopy().size(), 1u);

    GoodsBagUtility::VIP().Add(50);
    EXPECT_EQ(factory.GetRandCustomer_FromCanCome(2).size(), 2u);

    GoodsBagUtility::VIP().ReleaseItem(50);
    // The unlock outlives both the factory that found it and the VIP that earned it.
    EXPECT_EQ(CustomerFactory().GetCustomerFilter().GetUnlock_ListCopy().size(), 2u);
}

} // namespace
} // namespace quorin
