/*
 * Runs the rules for a city's rival stores against the saved records in beatEnemys, where the
 * position of a record is the index of its store. A store goes from NeedPK to NeedBuy when its
 * duel is won and to Buy when it is paid for, so the tests set up progress by filling the list
 * from the front. What is shown for stores beyond the last record is worked out on request and not
 * saved. The last test leaves the records alone and checks the configuration of the cities
 * instead.
 */
#include "config/subbranch/BranchPKCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/events/EventArgs.h"
#include "engine/base/App.h"
#include "subbranch/rivals/SubbranchEnemyStoreRules.h"
#include "subbranch/rivals/SubbranchShopManagerActions.h"
#include "subbranch/rules/ChainStoreFixture.h"
#include "subbranch/rules/SubbranchHp.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

namespace Rules = SubbranchEnemyStoreRules;
using State = EnemyStoreState;

class SubbranchEnemyStoreTest : public ChainStoreTest {
protected:
    SubbranchEnemyStoreTest() {
        // Shard goods reach the staff through this service, so it must be provided before a test
        // grants an item such as itemShopMgr3001.
        App::Provide<ShopManagerShards>(std::make_shared<SubbranchShopManagerShards>());
    }

    // Replaces the city's records with this many bought stores, starting at the first. The count
    // indexes EnemyCfgs directly and must not exceed the stores configured for ChengDu.
    static void Bought(int count) {
        City().beatEnemys.clear();
        for (int i = 0; i < count; ++i)
            City().beatEnemys.push_back({.State = State::Buy,
                                         .PKID = Subbranch::GetCityConfig(kChengDu)->EnemyCfgs[i].PKID,
                                         .hasBuy = true});
    }
};

TEST_F(SubbranchEnemyStoreTest, AStoreShowsChallengeableOnceTheOneBeforeIsBought) {
    Rules::UnlockFirstIfNeed(kChengDu);
    ASSERT_EQ(City().beatEnemys.size(), 1u);
    struct Case {
        std::vector<SubbranchUserData_City_EnemyStore> records;
        std::vector<State> shown;
        bool debrisOpen;
    };
    // The records may be shorter than the stores shown. In the third case one bought store is
    // saved, yet store 1 shows NeedPK and store 2 shows Lock. Winning alone opens nothing: after
    // NeedBuy the next store is still locked. The debris store opens in the last case, with two
    // stores bought.
    const Case cases[] = {
        {{{.State = State::NeedPK}}, {State::NeedPK, State::Lock, State::Lock}, false},
        {{{.State = State::NeedBuy}}, {State::NeedBuy, State::Lock, State::Lock}, false},
        {{{.State = State::Buy, .hasBuy = true}}, {State::Buy, State::NeedPK, State::Lock}, false},
        {{{.State = State::Buy, .hasBuy = true}, {.State = State::NeedBuy}},
         {State::Buy, State::NeedBuy, State::Lock},
         false},
        {{{.State = State::Buy, .hasBuy = true}, {.State = State::Buy, .hasBuy = true}},
         {State::Buy, State::Buy, State::NeedPK},
         true},
    };
    for (const Case& c : cases) {
        City().beatEnemys.assign(c.records.begin(), c.records.end());
        for (int i = 0; i < std::ssize(c.shown); ++i)
            EXPECT_EQ(Rules::DisplayedState(kChengDu, i), c.shown[static_cast<std::size_t>(i)])
                << c.records.size() << " " << i;
        EXPECT_EQ(Rules::IsDebrisStoreOpen(kChengDu), c.debrisOpen);
        EXPECT_EQ(City().beatEnemys.size(), c.records.size()) << "the display saves nothing";
    }
}

TEST_F(SubbranchEnemyStoreTest, AChallengeNeedsAManagerPerRoundBeforeItAsksForStamina) {
    Rules::UnlockFirstIfNeed(kChengDu);
    // The first store's duel has one round, so no managers is one too few, and the single manager
    // granted next is enough.
    EXPECT_TRUE(Rules::CheckChallenge(kChengDu, 0).tooFewManagers);
    SubbranchFactory{}.AddAndShowGetItem({DefaultGoods("itemShopMgr3001", 1)});
    EXPECT_TRUE(Rules::CheckChallenge(kChengDu, 0).Ok());
    // The second store has two rounds.
    EXPECT_TRUE(Rules::CheckChallenge(kChengDu, 1).tooFewManagers);
    // Giving up the whole count leaves no stamina. The first store is asked again because its
    // manager check now passes, which lets the stamina answer come through.
    SubbranchHp::Release(static_cast<float>(SubbranchHp::Count()));
    EXPECT_TRUE(Rules::CheckChallenge(kChengDu, 0).tooLittleStamina);
}

TEST_F(SubbranchEnemyStoreTest, AWonDuelLeavesTheStoreToBuyAndGrantsItsPrizes) {
    Rules::UnlockFirstIfNeed(kChengDu);
    const std::int64_t before = Diamonds();
    const std::int64_t reputation = GoodsBagUtility::Reputation().GetGoodsCount();
    Rules::BeatEnemy(kChengDu, 0);
    EXPECT_EQ(City().beatEnemys[0].State, State::NeedBuy);
    EXPECT_EQ(Diamonds() - before, 100);
    EXPECT_EQ(GoodsBagUtility::Reputation().GetGoodsCount() - reputation, 30);
}

TEST_F(SubbranchEnemyStoreTest, APurchaseRefusalNamesTheFirstConditionThatIsNotMet) {
    // The third store needs the second bought, which it is, and the ground floor at level 5, which it is not.
    Bought(2);
    City().beatEnemys.push_back({.State = State::NeedBuy});
    BuiltFloor(0, 0, false);
    // With this much money in hand, the refusal has to come from the floor condition, as its type
    // and message confirm.
    GoodsBagUtility::Diamond().Add(100000);
    const auto unmet = Rules::FirstUnmetCondition(kChengDu, 2);
    ASSERT_TRUE(unmet.has_value());
    EXPECT_EQ(unmet->GetConditionType(), "unlcokCityFloorLevel");
    const Rules::PurchaseResult refused = Rules::Purchase(kChengDu, 2);
    EXPECT_FALSE(refused.done);
    EXPECT_NE(refused.message.find("level 5"), std::string::npos) << refused.message;
    // A refusal leaves the record as it was, so the purchase can be tried again once the condition
    // is met.
    EXPECT_EQ(City().beatEnemys[2].State, State::NeedBuy);
}

TEST_F(SubbranchEnemyStoreTest, BuyingAStoreStartsTheIncomeClockAndOpensTheNext) {
    Rules::UnlockFirstIfNeed(kChengDu);
    Rules::BeatEnemy(kChengDu, 0);
    // Listening starts before the refused attempt, so the single event counted at the end also
    // shows that the refusal sent none.
    const auto heard = Hear<OnSubbranchBuyEnemyStoreArgs>(MEventType::OnSubbranchBuyEnemyStore);
    GoodsBagUtility::Diamond().Set(99, MathOperator::SetValue);
    EXPECT_EQ(Rules::Purchase(kChengDu, 0).message, "Not enough diamonds");
    // The price is 100: with 99 the purchase is refused, and 150 leaves 50.
    GoodsBagUtility::Diamond().Set(150, MathOperator::SetValue);
    const Rules::PurchaseResult bought = Rules::Purchase(kChengDu, 0);
    ASSERT_TRUE(bought.done);
    EXPECT_EQ(Diamonds(), 50);
    // The income clock has to start at the very time the purchase reports, so no second reading of
    // the time is compared here.
    EXPECT_EQ(City().lastGetEnemysAwardTime, bought.purchaseTime);
    EXPECT_TRUE(City().beatEnemys[0].hasBuy);
    EXPECT_EQ(City().beatEnemys[0].PKID, "duel_ChengDu_1");
    ASSERT_EQ(heard->size(), 1u);
    EXPECT_EQ(heard->front().count, 1);
    EXPECT_EQ(Rules::DisplayedState(kChengDu, 1), State::NeedPK);
    EXPECT_GT(City().curEnemyStoreAwardPerSec, 0);
}

TEST_F(SubbranchEnemyStoreTest, EveryCityHasItsRivalsOnItsOwnSpotsAndDuelsThatFitTheScreen) {
    // One set serves all cities, so a spot name used again in another city fails too.
    std::set<std::string> spots;
    for (const SubbranchCfg& city : GameDataManager::SubbranchCfgs().DesList()) {
        for (const SubbranchCfg_EnemyCfgs& store : city.EnemyCfgs) {
            EXPECT_TRUE(spots.insert(store.Name).second) << store.Name;
            const BranchPKCfg* duel = GameDataManager::BranchPKCfgs().FindConfig(store.PKID);
            ASSERT_NE(duel, nullptr) << store.PKID;
            // A duel has one to five rounds and exactly one enemy for each of them.
            EXPECT_GE(duel->RoundsType.size(), 1u);
            EXPECT_LE(duel->RoundsType.size(), 5u);
            EXPECT_EQ(duel->EnemyIds.size(), duel->RoundsType.size()) << duel->ID;
        }
    }
    // The total over all cities is fixed here, so adding or removing a rival store in the
    // configuration means changing this number as well.
    EXPECT_EQ(spots.size(), 74u);
}

} // namespace
} // namespace quorin
