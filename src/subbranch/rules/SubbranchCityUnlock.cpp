#include "subbranch/rules/SubbranchCityUnlock.h"

#include "config/subbranch/SubbranchCfgs.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/rules/ConditionHelper.h"
#include "engine/base/Format.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"

#include <cmath>

namespace quorin {

namespace {

constexpr float kAdsShare = 0.8f;

void AfterPurchase(SubbranchCity city) {
    constexpr int kFirstFlagshipStep = 2;
    const int order = static_cast<int>(city);
    Subbranch::Statistics(order >= 1 ? order + kFirstFlagshipStep : kFirstFlagshipStep);
}

} // namespace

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
        const SubbranchCfg* previous =
            order > 0 ? Subbranch::GetCityConfig(static_cast<City>(order - 1)) : nullptr;
        if (!previous || chain.cities.back().ID != previous->ID)
            return false;
    }
    SubbranchUserData_City record(row->ID);
    record.flagshipName = ToLanguage(row->SubbranchNameID);
    if (!row->PkDebrisCfgs.empty())
        record.PkSurplusNum = row->PkDebrisCfgs.front().MaxPkNum;
    chain.cities.push_back(std::move(record));
    chain.unlockCityProgress = static_cast<int>(chain.cities.size()) - 1;
    chain.SaveData();
    return true;
}

void SubbranchCityUnlock::CheckDeafultUnlock() {
    if (!SetUnlockCity(City::ChengDu))
        return;
    const SubbranchSettingsCfg& setting = Subbranch::Setting();
    SubbranchUserData& chain = GameDataManager::SubbranchUserData();
    chain.hp.current = static_cast<float>(setting.DefaultPower);
    GoodsBagUtility::Diamond().Add(setting.DeafultDiamand);
    chain.SaveData();
    SubbranchShopManagerUserData& managers = GameDataManager::SubbranchShopManagerUserData();
    managers.spClaimNeedNormal = setting.UnlockBossHire;
    managers.SaveData();
}

bool SubbranchCityUnlock::GetIfBeatAllEnemy(City city) {
    const SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    const SubbranchCfg* row = Subbranch::GetCityConfig(city);
    return record && row && std::ssize(record->beatEnemys) >= std::ssize(row->EnemyCfgs);
}

bool SubbranchCityUnlock::GetIfBuyAllEnemy(City city) {
    if (!GetIfBeatAllEnemy(city))
        return false;
    return std::ranges::all_of(Subbranch::GetCityUserData(city)->beatEnemys,
                               &SubbranchUserData_City_EnemyStore::hasBuy);
}

void SubbranchCityUnlock::CheckNewUnlockCity() {
    for (const City city : EnumValues<City>()) {
        if (city == City::ChengDu || Subbranch::GetCityUserData(city))
            continue;
        const auto previous = static_cast<City>(static_cast<int>(city) - 1);
        if (Subbranch::GetCityUserData(previous) && GetIfBuyAllEnemy(previous))
            SetUnlockCity(city);
    }
}

const ICondition* SubbranchCityUnlock::FirstUnmetCondition(City city) {
    const SubbranchCfg* row = Subbranch::GetCityConfig(city);
    return row ? ConditionHelper::GetNotMeetCondition(row->Unlocks) : nullptr;
}

bool SubbranchCityUnlock::PurchaseFlagShip(City city) {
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
    const BagGoodsOperation diamonds = GoodsBagUtility::Diamond();
    if (diamonds.GetGoodsCount() < row->UnlockPrice)
        return Purchase::DiamondsShort;
    if (!PurchaseFlagShip(city))
        return Purchase::NotPossible;
    if (row->UnlockPrice > 0)
        diamonds.ReleaseItem(row->UnlockPrice);
    AfterPurchase(city);
    MEventCentre::Broadcast(MEventType::OnOpenFlagship);
    return Purchase::Bought;
}

SubbranchCityUnlock::Purchase SubbranchCityUnlock::PurchaseByAds(City city) {
    if (!Subbranch::GetCityConfig(city))
        return Purchase::NotPossible;
    if (FirstUnmetCondition(city))
        return Purchase::ConditionUnmet;
    if (!PurchaseFlagShip(city))
        return Purchase::NotPossible;
    GoodsBagUtility::Diamond().Set(0, MathOperator::SetValue);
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
    const auto least =
        static_cast<std::int64_t>(std::trunc(static_cast<float>(row->UnlockPrice) * kAdsShare));
    return held < row->UnlockPrice && held >= least;
}

} // namespace quorin
