/*
 * Runs the purchases of assets, flagships, rival stores, floor levels, styles and manager levels
 * into their refusals and checks that nothing was taken; a second test checks what two granted
 * ones charge. The refusals stand in a table of closures: setUp arranges the obstacle, the state
 * is noted, purchase runs, and the state is compared. The cases share one save and run from top to
 * bottom, so what one of them sets up stays in force for those below it.
 */
#include "config/subbranch/SubbranchCfgs.h"
#include "engine/data/Codec.h"
#include "save/records/progress/InBagItemUserData.h"
#include "standins/StandIns.h"
#include "subbranch/rivals/SubbranchEnemyStoreRules.h"
#include "subbranch/rivals/SubbranchShopManagerActions.h"
#include "subbranch/rules/ChainStoreFixture.h"
#include "subbranch/rules/StorefrontFloor.h"
#include "subbranch/rules/SubbranchAssets.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace quorin {
namespace {

constexpr const char* kTraineeShard = "itemShopMgr3001";

/// The chain's purchases, each refused once for every reason it has: the bag and the chain's records stay
/// as they were. A refusal that comes from the grant itself, after the price was found, counts too.
class SubbranchPurchasesTest : public ChainStoreTest {
protected:
    SubbranchPurchasesTest() {
        // Provided before the shard is granted, so that the handler is in place when the goods
        // arrive.
        App::Provide<ShopManagerShards>(std::make_shared<SubbranchShopManagerShards>());
        SubbranchFactory{}.AddAndShowGetItem({DefaultGoods(kTraineeShard, 1)});
        BuiltFloor(0, 0, false);
    }

    // Keyed by ID, so the order of the list does not matter, and an entry added or removed shows
    // up as well as a changed count.
    static std::map<std::string, std::int64_t> Bag() {
        std::map<std::string, std::int64_t> counts;
        for (const InBagItemUserDataArgs* item : GameDataManager::InBagItemUserData().GetList())
            counts[item->ID] = item->Count;
        return counts;
    }
    static void SetDiamonds(std::int64_t count) {
        GoodsBagUtility::Diamond().Set(count, MathOperator::SetValue);
    }
    // The manager's record is dereferenced without a check, so the manager must be in the save
    // before this is called.
    static int ManagerLevel() {
        return GameDataManager::SubbranchShopManagerUserData().GetShopManagerByID(kManager)->level;
    }
};

TEST_F(SubbranchPurchasesTest, EveryRefusalCostsNothing) {
    namespace Rivals = SubbranchEnemyStoreRules;
    namespace Managers = SubbranchShopManagerActions;
    using Unlock = SubbranchCityUnlock;
    // The first asset of the page serves the price case and the last one the lock case. If the
    // last were not locked, its case would test something else, so the assertion stops the test.
    const SubbranchAssetsViewModel asset = SubbranchAssetsUtility::GetPage(0).front();
    const SubbranchAssetsViewModel lockedAsset = SubbranchAssetsUtility::GetPage(0).back();
    ASSERT_TRUE(lockedAsset.isLocking);
    // The prices are read before the table is built, because its closures capture them by
    // reference and set the purse to one diamond less or to the exact price.
    const std::int64_t rivalPrice = Subbranch::GetCityConfig(kChengDu)->EnemyCfgs.front().Price;
    const std::int64_t levelPrice = StorefrontFloor(kChengDu, 0).LevelUpPrice();
    const std::int64_t xiAnPrice = Subbranch::GetCityConfig(SubbranchCity::XiAn)->UnlockPrice;
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::function<bool()> purchase;
    };
    // The order matters: both cases of a shut XiAn come before the one that unlocks it. The locked
    // asset and the shut flagship bought with diamonds get their full price in the purse, so a
    // lack of diamonds cannot be what refuses them.
    const Case cases[] = {
        {"an asset short of diamonds", [&] { SetDiamonds(asset.itemPrice - 1); },
         [&] { return SubbranchAssetsUtility::Buy(asset) == SubbranchAssetsUtility::Purchase::Bought; }},
        {"a locked asset", [&] { SetDiamonds(lockedAsset.itemPrice); },
         [&] {
             return SubbranchAssetsUtility::Buy(lockedAsset) == SubbranchAssetsUtility::Purchase::Bought;
         }},
        {"a flagship of a city still shut", [&] { SetDiamonds(xiAnPrice); },
         [] { return Unlock::PurchaseWithDiamonds(SubbranchCity::XiAn) == Unlock::Purchase::Bought; }},
        {"a flagship of a city still shut, for an advert", [&] { SetDiamonds(xiAnPrice - 1); },
         [] { return Unlock::PurchaseByAds(SubbranchCity::XiAn) == Unlock::Purchase::Bought; }},
        {"a flagship short of diamonds",
         [&] {
             // The city is unlocked but its flagship not bought, which leaves the one missing
             // diamond as the obstacle.
             Unlock::SetUnlockCity(SubbranchCity::XiAn);
             SetDiamonds(xiAnPrice - 1);
         },
         [] { return Unlock::PurchaseWithDiamonds(SubbranchCity::XiAn) == Unlock::Purchase::Bought; }},
        {"a rival store short of diamonds",
         [&] {
             // The rival is unlocked and beaten first, so that the refusal comes from the price
             // and not from the duel.
             Rivals::UnlockFirstIfNeed(kChengDu);
             Rivals::BeatEnemy(kChengDu, 0);
             SetDiamonds(rivalPrice - 1);
         },
         [] { return Rivals::Purchase(kChengDu, 0).done; }},
        {"a rival store not yet reached", [&] { SetDiamonds(100000); },
         [] { return Rivals::Purchase(kChengDu, 2).done; }},
        {"a floor's level short of diamonds", [&] { SetDiamonds(levelPrice - 1); },
         [] { return StorefrontFloor(kChengDu, 0).LevelUp(); }},
        {"a style for a floor that is not there", [&] { SetDiamonds(100); },
         [] { return StorefrontFloor(kChengDu, 5).PurchaseStore(kCafe, 30, 100); }},
        {"a style short of diamonds", [&] { SetDiamonds(99); },
         [] { return StorefrontFloor(kChengDu, 0).PurchaseStore(kCafe, 30, 100); }},
        {"a manager's level short of diamonds", [&] { SetDiamonds(99); },
         [] { return Managers::LevelUp(kManager, false).done; }},
        {"a manager's level short of shards",
         [&] {
             SetDiamonds(500);
             // This zero also serves the last case, which sets the diamonds but leaves the shards
             // as they are.
             GoodsBagUtility::GetGoods(kTraineeShard).Set(0, MathOperator::SetValue);
         },
         [] { return Managers::LevelUp(kManager, false).done; }},
        {"a manager's level for an advert, short of shards", [&] { SetDiamonds(80); },
         [] { return Managers::LevelUp(kManager, true).done; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp();
        // Noted after setUp, whose own changes to the purse and the chain must not count against
        // the purchase.
        const auto bag = Bag();
        const Value chain = ToValue(GameDataManager::SubbranchUserData());
        // The level is compared on its own because it lives in the managers' record, outside the
        // chain's.
        const int level = ManagerLevel();
        EXPECT_FALSE(c.purchase());
        EXPECT_EQ(Bag(), bag);
        EXPECT_TRUE(ToValue(GameDataManager::SubbranchUserData()) == chain);
        EXPECT_EQ(ManagerLevel(), level);
    }
}

TEST_F(SubbranchPurchasesTest, APurchaseChargesOnceGrantedAndAnAdvertTakesEveryDiamondLeft) {
    SetDiamonds(150);
    // The price of 100 leaves 50 of the 150 diamonds, and the 30 is the building time in seconds.
    ASSERT_TRUE(StorefrontFloor(kChengDu, 0).PurchaseStore(kCafe, 30, 100));
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_EQ(City().storefronts.at(0).buildEndTime, Now() + 30);
    GoodsBagUtility::GetGoods(kTraineeShard).Set(1, MathOperator::SetValue);
    SetDiamonds(80);
    // The advert route empties the purse of its 80 diamonds and still uses up the one shard.
    ASSERT_TRUE(SubbranchShopManagerActions::LevelUp(kManager, true).done);
    EXPECT_EQ(ManagerLevel(), 2);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(GoodsBagUtility::GetGoods(kTraineeShard).GetGoodsCount(), 0);
}

} // namespace
} // namespace quorin
