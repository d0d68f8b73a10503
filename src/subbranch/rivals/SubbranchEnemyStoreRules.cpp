/*
 * Holds the rules that move a rival store from locked through challenge and win to purchase, all
 * on the city's beatEnemys list, where a store's position is its index. UnlockFirstIfNeed adds the
 * first entry, BeatEnemy changes an entry or appends one, and the purchase marks it bought, each
 * saving as it goes. A store without an entry counts as locked, and what the map shows for it is
 * worked out from the store before it. Two marks are kept for each store: State for its own step,
 * and hasBuy, which opens what follows it.
 */
#include "subbranch/rivals/SubbranchEnemyStoreRules.h"

#include "characters/factories/SubbranchFactory.h"
#include "config/subbranch/BranchPKCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/rules/ConditionHelper.h"
#include "engine/base/Format.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "subbranch/rules/SubbranchHp.h"
#include "subbranch/rules/SubbranchPlaceAwardUtility.h"
#include "subbranch/rules/SubbranchPurchases.h"

namespace quorin {

namespace SubbranchEnemyStoreRules {

namespace {

constexpr const char* kStoreTag = "分店";

const SubbranchCfg_EnemyCfgs* Store(SubbranchCity city, int index) {
    return GameDataManager::SubbranchCfgs().GetEnemyStore(city, index);
}

// The duel is found through the store's PKID, so null means that either the store or its duel is
// missing.
const BranchPKCfg* Duel(SubbranchCity city, int index) {
    const SubbranchCfg_EnemyCfgs* store = Store(city, index);
    return store ? GameDataManager::BranchPKCfgs().FindConfig(store->PKID) : nullptr;
}

// Null for a city without a record, a negative index or a store that has no entry yet: with two
// entries, index 2 gives null. The pointer leads into the vector, so it must not be kept across a
// call that adds entries.
SubbranchUserData_City_EnemyStore* Record(SubbranchCity city, int index) {
    SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    if (!record || index < 0 || index >= std::ssize(record->beatEnemys))
        return nullptr;
    return &record->beatEnemys[static_cast<std::size_t>(index)];
}

// A prize needs both an id and a value; a duel with fewer than three prizes leaves the others
// blank and they are skipped.
void AddAward(const std::string& id, const std::string& value, std::vector<DefaultGoods>& list) {
    if (!id.empty() && !value.empty())
        list.emplace_back(id, std::string_view(value));
}

} // namespace

EnemyStoreState DisplayedState(SubbranchCity city, int index) {
    const SubbranchUserData_City_EnemyStore* record = Record(city, index);
    const EnemyStoreState state = record ? record->State : EnemyStoreState::Lock;
    // Any state other than Lock is shown as recorded, and index 0 has no store before it to look
    // at.
    if (state != EnemyStoreState::Lock || index <= 0)
        return state;
    const SubbranchUserData_City_EnemyStore* before = Record(city, index - 1);
    // With only store 0 recorded and bought, store 1 has no entry but shows NeedPK, while store 2
    // finds no entry for store 1 and stays locked. The result is not written to the records.
    return before && before->hasBuy ? EnemyStoreState::NeedPK : EnemyStoreState::Lock;
}

bool IsDebrisStoreOpen(SubbranchCity city) {
    const SubbranchCfg* row = Subbranch::GetCityConfig(city);
    if (!row || row->PkDebrisCfgs.empty())
        return false;
    // Goes by hasBuy, so a store that is beaten but not yet bought keeps the debris store closed.
    const SubbranchUserData_City_EnemyStore* record = Record(city, row->PkDebrisCfgs.front().UnLockIndex);
    return record && record->hasBuy;
}

void UnlockFirstIfNeed(SubbranchCity city) {
    SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    if (!record) {
        LLog::e(kStoreTag, Format("{0} 尚未解锁，但尝试使用 enemyStore 功能", EnumName(city)));
        return;
    }
    // Opening the map calls this each time; once there is an entry, nothing is added or saved.
    if (!record->beatEnemys.empty())
        return;
    record->AddBeatEnemys({.State = EnemyStoreState::NeedPK, .hasBuy = false});
    Subbranch::SaveMainUserData();
}

ChallengeCheck CheckChallenge(SubbranchCity city, int index) {
    const BranchPKCfg* duel = Duel(city, index);
    const auto owned = std::ssize(GameDataManager::SubbranchShopManagerUserData().mgrs);
    ChallengeCheck check;
    // The player needs one manager for each round: three rounds with two managers fail here. A
    // missing duel is reported the same way, and having no managers fails even for a duel without
    // rounds.
    check.tooFewManagers = !duel || owned <= 0 || owned < std::ssize(duel->RoundsType);
    // Looked at only when there are enough managers, so at most one of the two flags is set.
    // Stamina equal to the price is enough.
    check.tooLittleStamina = !check.tooFewManagers && duel && SubbranchHp::Count() < duel->HPPrice;
    return check;
}

void BeatEnemy(SubbranchCity city, int index) {
    SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    if (!record)
        return;
    // A gap in the order is only logged; the win is still recorded.
    if (index > 0 && !Record(city, index - 1))
        LLog::e(kStoreTag, Format("击败 {0} {1} ，但前一编号的分店尚未被击败", EnumName(city), index));
    // Store 0 already has its entry from UnlockFirstIfNeed and is changed in place. A later store
    // usually has none: with one entry, a win over store 1 appends at position 1, which matches
    // its index.
    if (SubbranchUserData_City_EnemyStore* store = Record(city, index))
        store->State = EnemyStoreState::NeedBuy;
    else
        record->AddBeatEnemys({.State = EnemyStoreState::NeedBuy});
    // Saved before the duel is looked up, so the win is kept even when there is no duel row to
    // take prizes from.
    Subbranch::SaveMainUserData();
    const BranchPKCfg* duel = Duel(city, index);
    if (!duel)
        return;
    std::vector<DefaultGoods> prizes;
    AddAward(duel->AwardType, duel->Value, prizes);
    AddAward(duel->AwardType2, duel->Value2, prizes);
    AddAward(duel->AwardType3, duel->Value3, prizes);
    SubbranchFactory{}.AddAndShowGetItem(prizes, true, false);
}

std::vector<DefaultConditioin> Conditions(SubbranchCity city, int index) {
    const SubbranchCfg_EnemyCfgs* store = Store(city, index);
    if (!store)
        return {};
    return {DefaultConditioin(store->CondType1, store->CondValue1),
            DefaultConditioin(store->CondType2, store->CondValue2),
            DefaultConditioin(store->CondType3, store->CondValue3)};
}

// The condition is returned by value, so that the answer outlives the local list it was picked
// from.
std::optional<DefaultConditioin> FirstUnmetCondition(SubbranchCity city, int index) {
    const std::vector<DefaultConditioin> conditions = Conditions(city, index);
    if (const ICondition* unmet = ConditionHelper::GetNotMeetCondition(conditions))
        return DefaultConditioin(*unmet);
    return std::nullopt;
}

namespace {

/// A beaten rival store, bought: it pays the chain from now on.
class RivalStorePurchase final : public SubbranchDiamondPurchaseOperation {
public:
    RivalStorePurchase(SubbranchCity city, int index, const SubbranchCfg_EnemyCfgs& store, std::int64_t now)
        : SubbranchDiamondPurchaseOperation(store.Price),
          m_City(city),
          m_Index(index),
          m_Store(store),
          m_Now(now) {}

    std::vector<DefaultConditioin> GetPurchaseCondition() const override {
        return Conditions(m_City, m_Index);
    }

private:
    // Writes the purchase into the records. A store without an entry is refused before anything is
    // changed.
    bool SetClaimGoods() override {
        SubbranchUserData_City* record = Subbranch::GetCityUserData(m_City);
        SubbranchUserData_City_EnemyStore* bought = Record(m_City, m_Index);
        if (!record || !bought)
            return false;
        // The first purchase in a city starts its income clock. The count is read before this
        // store is marked below, so that the first one still finds 0; later purchases leave the
        // time as it is.
        if (Subbranch::GetEnemyStoreHasBuyCount(m_City) <= 0)
            record->lastGetEnemysAwardTime = m_Now;
        // Both marks are needed: the store's own button goes by State, while the next store and
        // the debris store go by hasBuy.
        bought->State = EnemyStoreState::Buy;
        bought->hasBuy = true;
        bought->PKID = m_Store.PKID;
        Subbranch::SaveMainUserData();
        return true;
    }

    SubbranchCity m_City;
    int m_Index;
    // A reference to the table's row, not a copy; the object is built and used within a single
    // expression in Purchase.
    const SubbranchCfg_EnemyCfgs& m_Store;
    std::int64_t m_Now;
};

} // namespace

// Checks run in a fixed order and the first failure decides the message: diamonds, then
// conditions. An unknown store, a missing time or a failed operation is refused without a message.
PurchaseResult Purchase(SubbranchCity city, int index) {
    const SubbranchCfg_EnemyCfgs* store = Store(city, index);
    if (!store)
        return {};
    // Holding exactly the price is enough.
    if (GoodsBagUtility::Diamond().GetGoodsCount() < store->Price)
        return {.message = ToLanguage("钻石不足")};
    if (const auto unmet = FirstUnmetCondition(city, index))
        return {.message = ConditionHelper::ConvertToString(*unmet)};
    // The time is read once, so the income clock, the income update and purchaseTime all carry the
    // same moment.
    const std::optional<std::int64_t> now = Subbranch::Now();
    if (!now || !RivalStorePurchase(city, index, *store, *now).Purchase())
        return {};
    // The event counts stores from 1, so store 0 is sent as 1. It goes out only after the purchase
    // has been recorded.
    MEventCentre::Broadcast(MEventType::OnSubbranchBuyEnemyStore, OnSubbranchBuyEnemyStoreArgs{index + 1});
    SubbranchPlaceAwardUtility::UpdateAllEnemyStoreBenifet(*now);
    return {.done = true, .purchaseTime = *now};
}

bool AllBought(SubbranchCity city) {
    // A city with no configured stores also counts as all bought, since 0 is not below 0.
    return Subbranch::GetEnemyStoreHasBuyCount(city) >= Subbranch::GetEnemyStoreConfigCount(city);
}

} // namespace SubbranchEnemyStoreRules

} // namespace quorin
