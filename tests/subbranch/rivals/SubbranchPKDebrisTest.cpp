/*
 * Draws shard cards from a city's pool and checks their order, their variety, their weights and
 * what a pick grants; one test looks at the talent fair's rivals instead. Some state outlives a
 * session: the first-card mark in Preferences and the spent cards in Subbranch::Session(). The
 * tests set or clear these to decide which kind of draw they get.
 */
#include "config/people/CustomerCfgs.h"
#include "engine/base/App.h"
#include "engine/storage/Preferences.h"
#include "subbranch/rivals/Pop_SubbranchEnemyPKDebris.h"
#include "subbranch/rivals/SubbranchEnemyStoreMapViewController.h"
#include "subbranch/rivals/SubbranchPKDebrisDraw.h"
#include "subbranch/rivals/SubbranchShopManagerActions.h"
#include "subbranch/rules/ChainStoreFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace quorin {
namespace {

class SubbranchPKDebrisTest : public ChainStoreTest {
protected:
    SubbranchPKDebrisTest() {
        App::Provide<ShopManagerShards>(std::make_shared<SubbranchShopManagerShards>());
        // With "1" a draw goes by weight alone. With "0" the next one is sure to contain the
        // trainee, which would distort the tests that count cards.
        App::Get<Preferences>().SetString(SubbranchPKDebrisSession::kFirstCardKey, "1");
    }

    // The card returned lives in the session's own pool, so it must not outlive the session. The
    // ID has to be in the pool, because the search result is dereferenced as it is.
    static const PKDebrisPoolCfg& Card(const SubbranchPKDebrisSession& session, const std::string& id) {
        return *std::ranges::find(session.Pool(), id, &PKDebrisPoolCfg::ID);
    }
};

TEST_F(SubbranchPKDebrisTest, ThePoolStandsHighestRankFirstAndDrawsThreeDifferentCards) {
    SubbranchPKDebrisSession session(kChengDu);
    ASSERT_GE(session.Pool().size(), 3u);
    for (std::size_t i = 1; i < session.Pool().size(); ++i)
        EXPECT_GE(session.Pool()[i - 1].rank(), session.Pool()[i].rank());
    for (int draw = 0; draw < 30; ++draw) {
        const auto& cards = session.RandomData();
        ASSERT_EQ(cards.size(), 3u);
        // A set drops repeats, so three IDs in it mean that the three cards differ.
        std::set<std::string> ids;
        for (const PKDebrisPoolCfg& card : cards)
            ids.insert(card.ID);
        EXPECT_EQ(ids.size(), 3u);
    }
}

// Once two rivals of one face stood side by side: the shuffled rows share twenty faces.
TEST_F(SubbranchPKDebrisTest, TheTalentFairsRivalsEachWearAFaceOfTheirOwn) {
    for (int shuffle = 0; shuffle < 20; ++shuffle) {
        SubbranchEnemyStoreMapViewController::Instance().ReSortCus();
        // The fair is made after the shuffle, so that it takes its rivals from the new order.
        // Several shuffles are tried because a single one could miss a repeated face by luck.
        const SubbranchDebrisStoreSession fair(kChengDu);
        ASSERT_GE(fair.Rivals().size(), 5u);
        std::set<std::string> faces;
        for (const CustomerCfg* rival : fair.Rivals())
            EXPECT_TRUE(faces.insert(rival->ItemPrefab).second)
                << rival->ItemPrefab << ", shuffle " << shuffle;
    }
}

TEST_F(SubbranchPKDebrisTest, ACardWhoseManagerNeedsNoMoreShardsDrawsWithWeightOneForTheRestOfTheGame) {
    SubbranchPKDebrisSession session(kChengDu);
    const PKDebrisPoolCfg& trainee = Card(session, "PKDebrisPool6001");
    EXPECT_EQ(session.WeightOf(trainee), trainee.Pow);
    SubbranchFactory{}.AddAndShowGetItem({DefaultGoods("itemShopMgr3001", 1)});
    // Owned at level 1: the shards of the levels above 1 are what he can still use.
    GameDataManager::SubbranchShopManagerUserData().GetShopManagerByID(kManager)->level = 10;
    GoodsBagUtility::GetGoods("itemShopMgr3001").Add(0);
    EXPECT_EQ(session.WeightOf(trainee), 1);
    // At level 1 his shards would be of use again, but the card is still listed in
    // spentDebrisCards. Its weight therefore stays at 1 until that list is cleared, which brings
    // back the table's 40.
    GameDataManager::SubbranchShopManagerUserData().GetShopManagerByID(kManager)->level = 1;
    EXPECT_EQ(session.WeightOf(trainee), 1) << "the lowered weight stays";
    EXPECT_EQ(trainee.Pow, 40) << "the table itself is not changed";
    // A new game starts with the table's weights again.
    Subbranch::Session().spentDebrisCards.clear();
    EXPECT_EQ(session.WeightOf(trainee), 40);
}

TEST_F(SubbranchPKDebrisTest, TheFirstWonDuelOfAGameOffersTheTraineeAndAPickIsGrantedOnce) {
    App::Get<Preferences>().SetString(SubbranchPKDebrisSession::kFirstCardKey, "0");
    SubbranchPKDebrisSession session(kChengDu);
    const auto& cards = session.RandomData();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_TRUE(std::ranges::any_of(cards, [](const auto& card) { return card.ID == "PKDebrisPool6001"; }));
    // The draw itself sets the mark, so the offer is used up even if no card is picked.
    EXPECT_EQ(App::Get<Preferences>().GetString(SubbranchPKDebrisSession::kFirstCardKey), "1");

    // OnChose takes the position among the drawn cards and not an ID, and the trainee may be in
    // any of the three places.
    const auto at = std::ranges::find(cards, "PKDebrisPool6001", &PKDebrisPoolCfg::ID) - cards.begin();
    EXPECT_TRUE(session.OnChose(static_cast<int>(at)));
    EXPECT_FALSE(session.OnChose(static_cast<int>(at)));
    EXPECT_TRUE(GameDataManager::SubbranchShopManagerUserData().HasShopManagerByID(kManager));
    // The shard was turned into the manager himself, so none is left in the bag. Had the second
    // pick been granted too, its shards would remain here.
    EXPECT_EQ(GoodsBagUtility::GetGoods("itemShopMgr3001").GetGoodsCount(), 0);
}

TEST_F(SubbranchPKDebrisTest, HigherWeightsComeUpMoreOften) {
    SubbranchPKDebrisSession session(kChengDu);
    std::map<std::string, int> seen;
    for (int draw = 0; draw < 300; ++draw)
        for (const PKDebrisPoolCfg& card : session.RandomData())
            ++seen[card.ID];
    // Weights 40 against 2.
    EXPECT_GT(seen["PKDebrisPool6001"], 3 * seen["PKDebrisPool6008"]);
}

} // namespace
} // namespace quorin
