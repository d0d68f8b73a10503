/*
 * Opens cities one after another and buys their flagships, starting from a save in which no city
 * is open. A city's record exists only once it is unlocked, so each test opens ChengDu first, then
 * marks its rivals as bought to make XiAn available. Payment is tried with diamonds alone and with
 * adverts filling the gap, and the last test replaces the configuration table to control the
 * unlock conditions.
 */
#include "config/subbranch/SubbranchCfgs.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "economy/rules/ConditionHelper.h"
#include "subbranch/rules/ChainStoreFixture.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Unlock = SubbranchCityUnlock;

// Builds on the plain saved game and not on ChainStoreTest, whose constructor would already have
// opened ChengDu.
class SubbranchCityUnlockTest : public SavedGameTest {
protected:
    static std::int64_t Diamonds() { return GoodsBagUtility::Diamond().GetGoodsCount(); }
    // The city must be unlocked, since its record is used unchecked. Records are appended, so a
    // list that already has entries needs clearing first.
    static void BuyAllRivals(SubbranchCity city) {
        auto* record = Subbranch::GetCityUserData(city);
        for (const SubbranchCfg_EnemyCfgs& store : Subbranch::GetCityConfig(city)->EnemyCfgs)
            record->beatEnemys.push_back({.State = EnemyStoreState::Buy, .PKID = store.PKID, .hasBuy = true});
    }
};

TEST_F(SubbranchCityUnlockTest, CitiesOpenOnlyInMapOrder) {
    EXPECT_FALSE(Unlock::SetUnlockCity(SubbranchCity::XiAn));
    EXPECT_TRUE(Unlock::SetUnlockCity(SubbranchCity::ChengDu));
    EXPECT_FALSE(Unlock::SetUnlockCity(SubbranchCity::ChengDu));
    // ChengDu is open but XiAn is not, so WuHan may not be reached by skipping it.
    EXPECT_FALSE(Unlock::SetUnlockCity(SubbranchCity::WuHan));
    EXPECT_TRUE(Unlock::SetUnlockCity(SubbranchCity::XiAn));
    // Asks for every city in enum order; those already open refuse, and that result is ignored.
    for (const SubbranchCity city : EnumValues<SubbranchCity>())
        Unlock::SetUnlockCity(city);
    EXPECT_EQ(GameDataManager::SubbranchUserData().unlockCityProgress, 6);
    EXPECT_EQ(GameDataManager::SubbranchUserData().cities[2].ID,
              Subbranch::GetCityConfig(SubbranchCity::WuHan)->ID);
}

TEST_F(SubbranchCityUnlockTest, TheFirstCitysGrantComesOnceWhicheverScreenRunsIt) {
    const std::int64_t before = Diamonds();
    const SubbranchSettingsCfg& setting = Subbranch::Setting();
    // The second pass stands for another screen running the same check and must add nothing.
    for (int entry = 0; entry < 2; ++entry)
        Unlock::CheckDeafultUnlock();
    EXPECT_EQ(Diamonds() - before, setting.DeafultDiamand);
    EXPECT_EQ(GameDataManager::SubbranchUserData().hp.current, static_cast<float>(setting.DefaultPower));
    EXPECT_EQ(GameDataManager::SubbranchShopManagerUserData().spClaimNeedNormal, setting.UnlockBossHire);
    // The starting diamonds buy the flagship and its ground floor.
    const SubbranchCfg* chengDu = Subbranch::GetCityConfig(SubbranchCity::ChengDu);
    // Guards the configuration: if either price rose above the grant, a new player could not
    // afford the first floor.
    EXPECT_GE(setting.DeafultDiamand, chengDu->UnlockPrice + chengDu->FlagshipCfgs[0].BuildPrice);
}

TEST_F(SubbranchCityUnlockTest, TheNextCityOpensOnceEveryRivalOfTheLastIsBought) {
    Unlock::CheckDeafultUnlock();
    auto* chengDu = Subbranch::GetCityUserData(SubbranchCity::ChengDu);
    // As many records as there are rivals, but none of them bought: the length of the list must
    // not be enough to open XiAn.
    chengDu->beatEnemys.resize(Subbranch::GetCityConfig(SubbranchCity::ChengDu)->EnemyCfgs.size());
    Unlock::CheckNewUnlockCity();
    EXPECT_EQ(Subbranch::GetCityUserData(SubbranchCity::XiAn), nullptr);
    chengDu->beatEnemys.clear();
    BuyAllRivals(SubbranchCity::ChengDu);
    Unlock::CheckNewUnlockCity();
    EXPECT_NE(Subbranch::GetCityUserData(SubbranchCity::XiAn), nullptr);
    // One check opens one city. XiAn's own rivals are untouched, so WuHan stays shut.
    EXPECT_EQ(Subbranch::GetCityUserData(SubbranchCity::WuHan), nullptr);
}

TEST_F(SubbranchCityUnlockTest, BothWaysOfPayingAnnounceTheFlagship) {
    Unlock::CheckDeafultUnlock();
    // The listener is not removed in this test, so it shares ownership of the counter and does not
    // refer to a local that ends with the test body.
    const auto opened = std::make_shared<int>(0);
    MEventCentre::AddListener(MEventType::OnOpenFlagship, Callback<>::Unowned([opened] { ++*opened; }));
    const std::int64_t price = Subbranch::GetCityConfig(SubbranchCity::ChengDu)->UnlockPrice;
    GoodsBagUtility::Diamond().Set(price, MathOperator::SetValue);
    // The diamonds cover the price exactly, so there is no gap for adverts to fill.
    EXPECT_FALSE(Unlock::OffersAds(SubbranchCity::ChengDu));
    EXPECT_EQ(Unlock::PurchaseWithDiamonds(SubbranchCity::ChengDu), Unlock::Purchase::Bought);
    EXPECT_EQ(Diamonds(), 0);
    RunFrames(1);
    EXPECT_EQ(*opened, 1);

    BuyAllRivals(SubbranchCity::ChengDu);
    Unlock::CheckNewUnlockCity();
    const std::int64_t xiAnPrice = Subbranch::GetCityConfig(SubbranchCity::XiAn)->UnlockPrice;
    // Four fifths of the price: too little for a plain purchase, but near enough for adverts to be
    // offered.
    GoodsBagUtility::Diamond().Set(xiAnPrice * 8 / 10, MathOperator::SetValue);
    EXPECT_TRUE(Unlock::OffersAds(SubbranchCity::XiAn));
    EXPECT_EQ(Unlock::PurchaseWithDiamonds(SubbranchCity::XiAn), Unlock::Purchase::DiamondsShort);
    EXPECT_EQ(Unlock::PurchaseByAds(SubbranchCity::XiAn), Unlock::Purchase::Bought);
    // The advert route still takes all the diamonds held, here 80 % of the price.
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_TRUE(Subbranch::GetCityUserData(SubbranchCity::XiAn)->hasBuyFlagShip);
    RunFrames(1);
    EXPECT_EQ(*opened, 2);
}

TEST_F(SubbranchCityUnlockTest, ARefusalNamesTheFirstConditionThatIsNotMet) {
    Unlock::CheckDeafultUnlock();
    Unlock::PurchaseFlagShip(SubbranchCity::ChengDu);
    // A copy of the table, so that the conditions can be changed before Init puts it in place.
    std::vector<SubbranchCfg> rows = GameDataManager::SubbranchCfgs().DesList();
    SubbranchCfg_Unlocks met;
    met.Type = "unlockSubbranchCity";
    met.Value = {"0"};
    SubbranchCfg_Unlocks unmet;
    // Store positions count from zero, so "4" is the fifth store, the same record that is
    // overwritten below.
    unmet.Type = "unlockCityEnemy";
    unmet.Value = {"0", "4"};
    rows[1].Unlocks = {met, unmet};
    App::Get<SubbranchCfgs>().Init(rows);
    BuyAllRivals(SubbranchCity::ChengDu);
    // XiAn asks for the fifth store of ChengDu.
    Subbranch::GetCityUserData(SubbranchCity::ChengDu)->beatEnemys[4] = {.State = EnemyStoreState::NeedBuy};
    Unlock::SetUnlockCity(SubbranchCity::XiAn);
    // Makes sure the first condition really holds; otherwise the refusal could not show that met
    // conditions are passed over.
    ASSERT_TRUE(ConditionHelper::IsMeetCondition(met));
    const ICondition* refusal = Unlock::FirstUnmetCondition(SubbranchCity::XiAn);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->GetConditionType(), "unlockCityEnemy");
}

} // namespace
} // namespace quorin
