/*
 * Opens cities in map order and sells each city's flagship. A city counts as unlocked once it has
 * a record in the saved chain, and SetUnlockCity is where that record is appended, so the list's
 * order is the order of unlocking. CheckDeafultUnlock seeds the first city, and CheckNewUnlockCity
 * extends the list as rival stores are bought out. Both ways of paying run a FlagshipPurchase,
 * which calls back into PurchaseFlagShip to mark the record. Statistics and the mission event
 * follow only when that purchase succeeded.
 */
#include "subbranch/rules/SubbranchCityUnlock.h"

#include "config/subbranch/SubbranchCfgs.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "core/events/MEventCentre.h"
#include "core/log/LLog.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/operations/GetGoodsAwardsOperation.h"
#include "economy/rules/ConditionHelper.h"
#include "engine/base/Format.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "subbranch/rules/SubbranchPurchases.h"

#include <cmath>

namespace quorin {

namespace {

constexpr float kAdsShare = 0.8f;

// The reported step is the city's order plus 2: order 0 gives step 2, order 1 gives step 3.
void AfterPurchase(SubbranchCity city) {
    constexpr int kFirstFlagshipStep = 2;
    const int order = static_cast<int>(city);
    Subbranch::Statistics(order >= 1 ? order + kFirstFlagshipStep : kFirstFlagshipStep);
}

/// A city's flagship, for its unlock price.
class FlagshipPurchase final : public SubbranchDiamondPurchaseOperation {
public:
    // The row is held by reference, so it must outlive the operation. Both callers use a temporary
    // that ends with its own statement.
    FlagshipPurchase(SubbranchCity city, const SubbranchCfg& row)
        : SubbranchDiamondPurchaseOperation(row.UnlockPrice), m_City(city), m_Row(row) {}

    std::vector<DefaultConditioin> GetPurchaseCondition() const override {
        return ToConditions(m_Row.Unlocks);
    }

private:
    // Fails when there is no time or no record, which leaves the flagship unmarked.
    bool SetClaimGoods() override { return SubbranchCityUnlock::PurchaseFlagShip(m_City); }

    SubbranchCity m_City;
    const SubbranchCfg& m_Row;
};

} // namespace

// Calling this again for an unlocked city is harmless: it returns false before anything is
// written. The same false covers a city without a table row and one asked for out of turn.
bool SubbranchCityUnlock::SetUnlockCity(City city) {
    if (Subbranch::GetCityUserData(city))
        return false;
    const SubbranchCfg* row = Subbranch::GetCityConfig(city);
    if (!row) {
        LLog::w("分店", Format("Can not Find SubbranchCfg , type = {0}", EnumName(city)));
        return false;
    }
    SubbranchUserData& chain = GameDataManager::SubbranchUserData();
    const int order = static_cast<int>(city);
    if (chain.cities.empty()) {
        if (city != City::ChengDu)
            return false;
    } else {
        // The newest record must belong to the city one step before this one. With orders 0 and 1
        // unlocked, order 2 passes, while order 3 fails because the row of order 2 is not the last
        // record. The test of `order` keeps -1 from being cast to a city.
        const SubbranchCfg* previous =
            order > 0 ? Subbranch::GetCityConfig(static_cast<City>(order - 1)) : nullptr;
        if (!previous || chain.cities.back().ID != previous->ID)
            return false;
    }
    SubbranchUserData_City record(row->ID);
    // Without debris rows the record keeps its default count, and `front()` is not called on an
    // empty list.
    if (!row->PkDebrisCfgs.empty())
        record.PkSurplusNum = row->PkDebrisCfgs.front().MaxPkNum;
    chain.cities.push_back(std::move(record));
    // The progress is the index of the newest city, not a count: three records give 2. It has to
    // be set after the append.
    chain.unlockCityProgress = static_cast<int>(chain.cities.size()) - 1;
    chain.SaveData();
    return true;
}

// The result of SetUnlockCity is what makes the grant happen once: it is true only in the call
// that appends ChengDu's record, so later calls return before stamina, diamonds or hires are
// touched.
void SubbranchCityUnlock::CheckDeafultUnlock() {
    if (!SetUnlockCity(City::ChengDu))
        return;
    const SubbranchSettingsCfg& setting = Subbranch::Setting();
    SubbranchUserData& chain = GameDataManager::SubbranchUserData();
    chain.hp.current = static_cast<float>(setting.DefaultPower);
    chain.SaveData();
    GetGoodsAwardsOperation::PutInBag({DefaultGoods(GoodsIDs::kDiamond, setting.DeafultDiamand)});
    SubbranchShopManagerUserData& managers = GameDataManager::SubbranchShopManagerUserData();
    managers.spClaimNeedNormal = setting.UnlockBossHire;
    managers.SaveData();
}

// Compares counts, not which stores were beaten. A city whose table lists no rivals passes as soon
// as it has a record.
bool SubbranchCityUnlock::GetIfBeatAllEnemy(City city) {
    const SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    const SubbranchCfg* row = Subbranch::GetCityConfig(city);
    return record && row && std::ssize(record->beatEnemys) >= std::ssize(row->EnemyCfgs);
}

bool SubbranchCityUnlock::GetIfBuyAllEnemy(City city) {
    // Must come first: it proves that the record exists before it is dereferenced below, and
    // `all_of` on an empty list would be true, so a city with no store beaten yet would pass as
    // bought out.
    if (!GetIfBeatAllEnemy(city))
        return false;
    return std::ranges::all_of(Subbranch::GetCityUserData(city)->beatEnemys,
                               &SubbranchUserData_City_EnemyStore::hasBuy);
}

void SubbranchCityUnlock::CheckNewUnlockCity() {
    for (const City city : EnumValues<City>()) {
        if (city == City::ChengDu || Subbranch::GetCityUserData(city))
            continue;
        // ChengDu was skipped above, as it has no predecessor to look up. SetUnlockCity still
        // checks the order against the saved list.
        const auto previous = static_cast<City>(static_cast<int>(city) - 1);
        if (Subbranch::GetCityUserData(previous) && GetIfBuyAllEnemy(previous))
            SetUnlockCity(city);
    }
}

// Null also comes back for a city without a table row, so it does not by itself mean that the
// flagship can be bought. The purchase methods test the row first.
const ICondition* SubbranchCityUnlock::FirstUnmetCondition(City city) {
    const SubbranchCfg* row = Subbranch::GetCityConfig(city);
    return row ? ConditionHelper::GetNotMeetCondition(row->Unlocks) : nullptr;
}

bool SubbranchCityUnlock::PurchaseFlagShip(City city) {
    // Time and record are both checked before the first write, so a failure leaves no flagship
    // marked without a start time for its offline income.
    const auto now = Subbranch::Now();
    SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    if (!now || !record)
        return false;
    record->hasBuyFlagShip = true;
    // Offline income counts from the purchase.
    record->offlineTime = *now;
    Subbranch::SaveMainUserData();
    return true;
}

SubbranchCityUnlock::Purchase SubbranchCityUnlock::PurchaseWithDiamonds(City city) {
    const SubbranchCfg* row = Subbranch::GetCityConfig(city);
    if (!row)
        return Purchase::NotPossible;
    if (FirstUnmetCondition(city))
        return Purchase::ConditionUnmet;
    // A balance equal to the price is enough. Conditions are tested before the balance, so a
    // player who lacks both is told of the condition.
    if (GoodsBagUtility::Diamond().GetGoodsCount() < row->UnlockPrice)
        return Purchase::DiamondsShort;
    if (!FlagshipPurchase(city, *row).Purchase())
        return Purchase::NotPossible;
    AfterPurchase(city);
    MEventCentre::Broadcast(MEventType::OnOpenFlagship);
    return Purchase::Bought;
}

// Does not look at the balance and so never answers DiamondsShort. Whether the advert should be
// offered is OffersAds's question, which is not asked again here.
SubbranchCityUnlock::Purchase SubbranchCityUnlock::PurchaseByAds(City city) {
    const SubbranchCfg* row = Subbranch::GetCityConfig(city);
    if (!row)
        return Purchase::NotPossible;
    if (FirstUnmetCondition(city))
        return Purchase::ConditionUnmet;
    if (!FlagshipPurchase(city, *row).PurchaseByAds())
        return Purchase::NotPossible;
    AfterPurchase(city);
    // The open-flagship mission waits for this whichever way the store was paid for.
    MEventCentre::Broadcast(MEventType::OnOpenFlagship);
    return Purchase::Bought;
}

bool SubbranchCityUnlock::OffersAds(City city) {
    const SubbranchCfg* row = Subbranch::GetCityConfig(city);
    if (!row)
        return false;
    const std::int64_t held = GoodsBagUtility::Diamond().GetGoodsCount();
    // The fraction is cut off, in the player's favour: a price of 99 gives 79.2 and so a least
    // holding of 79. The advert is then offered for 79 to 98 diamonds, and from 99 on the normal
    // purchase applies.
    const auto least =
        static_cast<std::int64_t>(std::trunc(static_cast<float>(row->UnlockPrice) * kAdsShare));
    return held < row->UnlockPrice && held >= least;
}

} // namespace quorin
