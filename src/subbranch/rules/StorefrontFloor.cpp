/*
 * Carries a flagship floor from locked to built to levelled up by rewriting two saved records: the
 * floor's own, with level, style and build times, and its award record, whose lastGetAwardTime
 * tells from when income counts. The object holds just a city and an index, so methods look the
 * records up as they need them. TryUnlock has to add the floor's record before a build or a
 * level-up finds anything to work on. The paid commands go through two nested purchases that call
 * back into BuildStore and StartLevelUp. CompactFloors stands apart and shifts a whole floor
 * within one city.
 */
#include "subbranch/rules/StorefrontFloor.h"

#include "config/subbranch/StorefrontCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/rules/ConditionHelper.h"
#include "economy/rules/DefaultConditioin.h"
#include "engine/base/Format.h"
#include "engine/base/Saturate.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchStoreFrontAwardUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "subbranch/rules/SubbranchFormula.h"
#include "subbranch/rules/SubbranchPlaceAwardUtility.h"
#include "subbranch/rules/SubbranchPurchases.h"

#include <algorithm>

namespace quorin {

namespace {

// Floor indexes start at 0, so six floors make the top one 5.
constexpr int kTopFloor = kFlagshipFloors - 1;

// The floor record and the award record carry matching times, so a change to a floor writes both;
// saving one alone could leave work and income out of step after a restart.
void SaveFloorRecords() {
    Subbranch::SaveMainUserData();
    Subbranch::SaveStorenFrontAwardUserData();
}

} // namespace

/// A floor's next level, for its price; the work starts at once.
class StorefrontFloor::LevelUpPurchase final : public SubbranchDiamondPurchaseOperation {
public:
    // The price is taken here, at the level before the raise. Once StartLevelUp has raised the
    // level, LevelUpPrice gives the price of the next one.
    explicit LevelUpPurchase(StorefrontFloor& floor)
        : SubbranchDiamondPurchaseOperation(floor.LevelUpPrice()), m_Floor(floor) {}

private:
    // CanLevelUp returns a refusal, so an empty optional is what lets the purchase go on.
    bool IsMeetExtractConditions(bool /*showMessage*/) override { return !m_Floor.CanLevelUp(); }
    bool SetClaimGoods() override { return m_Floor.StartLevelUp(); }

    StorefrontFloor& m_Floor;
};

/// A floor built in a style, for the style's price.
class StorefrontFloor::StorePurchase final : public SubbranchDiamondPurchaseOperation {
public:
    StorePurchase(StorefrontFloor& floor, const std::string& storeID, int buildTime, std::int64_t price)
        : SubbranchDiamondPurchaseOperation(price),
          m_Floor(floor),
          m_StoreID(storeID),
          m_BuildTime(buildTime) {}

private:
    bool SetClaimGoods() override { return m_Floor.BuildStore(m_StoreID, m_BuildTime); }

    StorefrontFloor& m_Floor;
    // Held by reference, like the floor, so the purchase must not outlive the caller's string;
    // PurchaseStore uses it up within one expression.
    const std::string& m_StoreID;
    int m_BuildTime;
};

// An empty string is a refusal without a text, while nullopt is success, so callers must test
// whether the optional holds a value, not whether the text is empty.
std::optional<std::string> StorefrontFloor::TryUnlock() {
    const SubbranchCfg_FlagshipCfgs* floor = Subbranch::GetCityStorefrontConfig(m_City, m_Index);
    SubbranchUserData_City* record = Subbranch::GetCityUserData(m_City);
    if (!floor || !record)
        return "";
    if (GoodsBagUtility::Reputation().GetGoodsCount() < floor->NeedReputation)
        return "Msg_UnlockStorefrontReputationLack";
    if (floor->NeedEnemyStoreCount >= kEnemyStoreBarrier)
        return "Msg_UnlockStorefrontEnemyStoreLack";
    // A floor that already has its record counts as success, and nothing is added twice.
    if (Subbranch::GetCityStorefrontUserData(m_City, m_Index))
        return std::nullopt;
    // Records are appended in floor order, so their count is the index of the next floor to
    // unlock. With two records, floor 2 can be unlocked and floor 3 is told to wait for the one
    // before.
    if (std::ssize(record->storefronts) < m_Index)
        return "Msg_UnlockStorefrontNeedUnlockPrev";
    // More records than the index, yet none found for this floor, means the list is out of step
    // with its indexes; appending would make that worse, so it is logged and refused.
    if (std::ssize(record->storefronts) != m_Index) {
        LLog::w("分店",
                Format("尝试解锁 理论上已经解锁的分店 Model.index={0} , userData.storefronts.Count={1}",
                       m_Index, record->storefronts.size()));
        return "";
    }
    record->storefronts.push_back({.level = 1, .index = m_Index});
    SubbranchStoreFrontAwardUserData& awards = GameDataManager::SubbranchStoreFrontAwardUserData();
    // Called for its effect: the first request makes the floor's award record. It comes after the
    // push because that record is made for unlocked floors.
    awards.GetStoreFrontAwardUserData(m_City, m_Index);
    SaveFloorRecords();
    return std::nullopt;
}

std::optional<std::string> StorefrontFloor::CanStartBuild() const {
    if (m_Index == 0 || GameDataManager::SubbranchUserData().IsForntBuy(m_City, m_Index - 1))
        return std::nullopt;
    // The index of this floor equals the number of the floor below when counted from 1: for index
    // 3 the text names floor 3, which is index 2.
    return Format(ToLanguage("UI_NeedBuildLastShop_Format1"), m_Index);
}

// The time and both records are fetched before the first write, so a false return leaves the floor
// as it was. The level is not touched and stays what the record holds. A negative time is logged
// and taken as 0.
bool StorefrontFloor::BuildStore(const std::string& storeID, int buildTime) {
    if (buildTime < 0) {
        LLog::w("分店", Format("{0} {1} 修建时间不应为负数", EnumName(m_City), m_Index));
        buildTime = 0;
    }
    const auto now = Subbranch::Now();
    SubbranchUserData_City_Storefront* record = Subbranch::GetCityStorefrontUserData(m_City, m_Index);
    SubbranchStoreFrontAward* award = Subbranch::GetStoreFrontAwardUserData(m_City, m_Index);
    if (!now || !record || !award)
        return false;
    // An id that the table lacks is only logged; the floor is still built with it.
    if (!Subbranch::GetStorefonrtConfig(storeID))
        LLog::w("分店", " 尝试建造配置表中不存在的建筑 ID=" + storeID + " ");
    record->hasBuild = true;
    record->buildTimeMax = buildTime;
    record->id = storeID;
    record->buildEndTime = *now + buildTime;
    // Income counts from the end of the work, not its start: at 1000 with a build time of 600,
    // both stamps become 1600.
    award->lastGetAwardTime = *now + buildTime;
    SaveFloorRecords();
    MEventCentre::Broadcast(MEventType::OnSubbranchBuyFloor, OnBuySubbranchFloorArgs{m_Index});
    return true;
}

bool StorefrontFloor::PurchaseStore(const std::string& storeID, int buildTime, std::int64_t price) {
    return StorePurchase(*this, storeID, buildTime, price).Purchase();
}

// A missing table row or record gives 0, which is not a free level: StartLevelUp refuses in both
// cases.
std::int64_t StorefrontFloor::LevelUpPrice() const {
    const SubbranchCfg_FlagshipCfgs* floor = Subbranch::GetCityStorefrontConfig(m_City, m_Index);
    const auto* record = Subbranch::GetCityStorefrontUserData(m_City, m_Index);
    return floor && record ? SubbranchFormula::GetlevelupPrice(*floor, record->level) : 0;
}

std::int64_t StorefrontFloor::BuildLeft(std::int64_t now) const {
    const auto* record = Subbranch::GetCityStorefrontUserData(m_City, m_Index);
    // The end is an absolute time: 1600 seen at 1000 leaves 600, and seen at 1700 gives 0 instead
    // of -100.
    return record ? std::max<std::int64_t>(0, record->buildEndTime - now) : 0;
}

// Refusals are tried in a fixed order and the first one is returned: no record, level cap, gate
// conditions, diamonds. A caller therefore hears of a short purse only when nothing else stands in
// the way.
std::optional<std::string> StorefrontFloor::CanLevelUp() const {
    const auto* record = Subbranch::GetCityStorefrontUserData(m_City, m_Index);
    if (!record)
        return "";
    if (record->level >= kFloorMaxLevel)
        return "建筑已满级";
    if (const SubbranchCfg_StorefrontLvCfgs* gate =
            Subbranch::GetLevelUpLimitConfig(m_City, m_Index, record->level)) {
        const DefaultConditioin conditions[] = {{gate->CondType1, gate->CondValue1},
                                                {gate->CondType2, gate->CondValue2}};
        // Both conditions of the gate must hold. An unset one is passed over, so a gate may use
        // one or none.
        for (const DefaultConditioin& condition : conditions) {
            if (!ConditionHelper::IsConditionNull(condition) && !ConditionHelper::IsMeetCondition(condition))
                return ConditionHelper::ConvertToString(condition);
        }
    }
    if (GoodsBagUtility::Diamond().GetGoodsCount() < LevelUpPrice())
        return "钻石不足";
    return std::nullopt;
}

bool StorefrontFloor::LevelUp() {
    return LevelUpPurchase(*this).Purchase();
}

// Checks neither cap, gate nor diamonds; those belong to CanLevelUp, which LevelUpPurchase asks.
// It refuses only when the time, the table row or a record is missing, before anything is changed.
bool StorefrontFloor::StartLevelUp() {
    const auto now = Subbranch::Now();
    const SubbranchCfg_FlagshipCfgs* floor = Subbranch::GetCityStorefrontConfig(m_City, m_Index);
    SubbranchUserData_City_Storefront* record = Subbranch::GetCityStorefrontUserData(m_City, m_Index);
    SubbranchStoreFrontAward* award = Subbranch::GetStoreFrontAwardUserData(m_City, m_Index);
    if (!now || !floor || !record || !award)
        return false;
    // The time comes from the level being left, so this must run before the level is raised.
    const int buildTime = SubbranchFormula::GetBuildTime(*floor, record->level);
    if (buildTime > 0) {
        // What the floor holds is paid before the work stops it.
        SubbranchPlaceAwardUtility::ClaimAward(m_City, m_Index, false, *now);
        // Looked up again after the claim, as the floor record is below, so that the writes do not
        // rest on pointers taken before it.
        award = Subbranch::GetStoreFrontAwardUserData(m_City, m_Index);
        award->lastGetAwardTime = *now + buildTime;
    }
    record = Subbranch::GetCityStorefrontUserData(m_City, m_Index);
    ++record->level;
    // With no build time the end is now and the award time stays untouched, so income runs on
    // without a break.
    record->buildEndTime = *now + std::max(0, buildTime);
    record->buildTimeMax = std::max(0, buildTime);
    SaveFloorRecords();
    MEventCentre::Broadcast(MEventType::OnSubbranchLvUpFloor);
    return true;
}

// Both stamps move to the present together: the work is over and income counts from this moment,
// not from the end first planned.
void StorefrontFloor::ClearBuildCD() {
    SubbranchUserData_City_Storefront* record = Subbranch::GetCityStorefrontUserData(m_City, m_Index);
    SubbranchStoreFrontAward* award = Subbranch::GetStoreFrontAwardUserData(m_City, m_Index);
    if (!record || !award)
        return;
    if (const auto now = Subbranch::Now()) {
        record->buildEndTime = *now;
        award->lastGetAwardTime = *now;
    }
    record->buildTimeMax = 0;
    SaveFloorRecords();
}

// Walks the records from the last to the first, which relies on their standing in floor order.
// With floors 0, 1 and 5 built, floor 4 takes over floor 5's store; at the next call floor 5 is
// unbuilt and nothing moves.
void StorefrontFloor::CompactFloors(City city) {
    SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    if (!record)
        return;
    auto& floors = record->storefronts;
    SubbranchUserData_City_Storefront* top = nullptr;
    for (auto floor = floors.rbegin(); floor != floors.rend(); ++floor) {
        if (!top) {
            if (floor->index == kTopFloor && floor->hasBuild)
                top = &*floor;
            // Nothing is moved until a built top floor has been met; if there is none, the loop
            // ends without a change.
            continue;
        }
        if (floor->hasBuild)
            continue;
        // The lower floor takes level, style and work times but keeps its own index. The top
        // record is then reset to level 1 with its index kept, so it stays unlocked and can be
        // built again.
        floor->hasBuild = true;
        floor->level = top->level;
        floor->id = top->id;
        floor->buildEndTime = top->buildEndTime;
        floor->buildTimeMax = top->buildTimeMax;
        *top = {.level = 1, .index = top->index};
        Subbranch::SaveMainUserData();
        auto& placing = GameDataManager::SubbranchShopManagerUserData().placing;
        const std::string cityName = EnumName(city);
        // Placements store the city by its enum name, hence the text comparison. The manager file
        // is saved only if a placement was removed.
        const auto placed = std::ranges::find_if(
            placing, [&](const auto& each) { return each.city == cityName && each.floor == kTopFloor; });
        if (placed != placing.end()) {
            placing.erase(placed);
            Subbranch::SaveShopManagerUserData();
        }
        return;
    }
}

} // namespace quorin
