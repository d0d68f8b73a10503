/*
 * Builds both sides of a duel from config rows and save records. The two RefreshModels() overloads
 * fill the rival's line-up and the duel's config, one for a store and one for a debris duel, and
 * both take the player's names from SetUserSide(). GetUnLockShopMember() sorts and pairs what
 * GetUnLockList() yields, and that list reuses the fighters kept in oldDic, so marks set on them
 * by the duel stay visible after sorting.
 */
#include "subbranch/rivals/SubbranchPKModel.h"

#include "config/people/CustomerCfgs.h"
#include "config/subbranch/EnemyShopMgrCfgs.h"
#include "config/subbranch/ShopManagerCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/text/Conversions.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchUserData_City.h"
#include "subbranch/rivals/SubbranchShopManagerUtility.h"

#include <algorithm>
#include <cctype>

namespace quorin {

namespace {

constexpr const char* kModelTag = "分店";
constexpr int kSortBusiness = 1;
constexpr int kSortNegotiate = 2;

/// A rival from his row, with name and look from a customer.
PKFighter MakeRival(const std::string& id, const CustomerCfg* look) {
    // The result is not null even when a row is missing: a blank fighter keeps the rival list in
    // step with the enemy IDs, so rival n still meets round n. Without a row all attributes are 0;
    // without a look only the name, icon and prefab are empty.
    auto fighter = std::make_shared<PKShopMemberInfo>();
    const EnemyShopMgrCfg* row = GameDataManager::EnemyShopMgrCfgs().FindConfig(id);
    if (!row) {
        LLog::e(kModelTag, "==敌人配置获取失败:" + id);
        return fighter;
    }
    fighter->lv = std::to_string(row->Level);
    fighter->rank = row->Rank;
    fighter->Business = row->Business;
    fighter->Negotiate = row->Negotiate;
    fighter->Management = row->Management;
    // A look passed by the caller wins over the customer named in the rival's own row.
    if (!look)
        look = GameDataManager::CustomerCfgs().FindConfig(row->CharacterID);
    if (!look) {
        LLog::e(kModelTag, "==敌人配置关联的普通顾客信息获取失败:" + row->CharacterID);
        return fighter;
    }
    fighter->name = ToLanguage(look->NameID);
    fighter->iconResName = look->ItemIcon;
    fighter->prefabName = look->ItemPrefab;
    fighter->prefabAbName = PrefabBundleName(look->ItemPrefab);
    return fighter;
}

} // namespace

// For example "Role_Sp_A" becomes "rolespa". The cast to unsigned char is needed because
// std::tolower is undefined for negative char values.
std::string PrefabBundleName(std::string_view prefabName) {
    std::string bundle;
    for (const char c : prefabName)
        if (c != '_')
            bundle.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return bundle;
}

// Reads city, so that must be set before the call. An unknown city leaves the three strings as
// they were.
void SubbranchPKViewModel::SetUserSide() {
    const SubbranchCfg* row = Subbranch::GetCityConfig(city);
    if (!row)
        return;
    userSubbranchName = ToLanguage(row->CityNameID);
    userQuorinName = Subbranch::GetFlagshipName(city);
    IconName = row->MapCityIconResName;
}

void SubbranchPKViewModel::RefreshModels(SubbranchCity duelCity, int enemyStoreIndex) {
    city = duelCity;
    isDebris = false;
    SetUserSide();
    const SubbranchCfg_EnemyCfgs* store =
        GameDataManager::SubbranchCfgs().GetEnemyStore(city, enemyStoreIndex);
    // The player's side is already filled at this point; the rival list and the duel config stay
    // as they were.
    if (!store)
        return;
    enemyQuorinName = ToLanguage(store->Name);
    enemyIconName = store->IconName;
    // The config is copied into the model. When the row isn't found, the rivals below come from
    // the config the model already holds.
    if (const BranchPKCfg* duel = GameDataManager::BranchPKCfgs().FindConfig(store->PKID))
        branchPkCfg = *duel;
    enemyShopMemberList.clear();
    for (const std::string& id : branchPkCfg.EnemyIds)
        enemyShopMemberList.push_back(MakeRival(id, nullptr));
}

// Takes no city, so the caller must set the member first; otherwise the names and the rival store
// are those of the default city.
void SubbranchPKViewModel::RefreshModels(std::string_view name, const BranchPKCfg& /*branchPkCfg*/,
                                         const std::vector<std::string>& randomValue,
                                         const std::vector<const CustomerCfg*>& cusList) {
    isDebris = true;
    SetUserSide();
    enemyQuorinName = ToLanguage(name);
    enemyIconName = "Subbranch_Map_DebrisBuilding_icon";
    const SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    // A city without a record uses store index 0.
    const int last = record ? record->GetLastUnlockEnemyIndex() : 0;
    const SubbranchCfg_EnemyCfgs* store = GameDataManager::SubbranchCfgs().GetEnemyStore(city, last);
    const BranchPKCfg* duel = store ? GameDataManager::BranchPKCfgs().FindConfig(store->PKID) : nullptr;
    enemyShopMemberList.clear();
    // Without a duel row the rival list ends up empty and branchPkCfg keeps its former value.
    if (!duel)
        return;
    for (std::size_t j = 0; j < duel->EnemyIds.size(); ++j) {
        // Rivals beyond the end of cusList, or with a null entry there, fall back to the look of
        // their own row.
        const CustomerCfg* look = j < cusList.size() ? cusList[j] : nullptr;
        PKFighter fighter = MakeRival(duel->EnemyIds[j], look);
        // Each attribute gets its own draw, so one rival can gain in one and lose in another. A
        // value of 3 with a shift of -4 ends at 1, the floor that Shifted() keeps.
        fighter->Business = PKRules::Shifted(fighter->Business, PKRules::DrawShift(randomValue));
        fighter->Negotiate = PKRules::Shifted(fighter->Negotiate, PKRules::DrawShift(randomValue));
        fighter->Management = PKRules::Shifted(fighter->Management, PKRules::DrawShift(randomValue));
        // These prefabs come from the shared "prefabs" bundle, so the name MakeRival() derived
        // from the prefab is replaced.
        if (fighter->prefabName.find("Role_Sp_") != std::string::npos)
            fighter->prefabAbName = "prefabs";
        enemyShopMemberList.push_back(std::move(fighter));
    }
    branchPkCfg = *duel;
}

std::vector<PKFighter> SubbranchPKViewModel::GetUnLockList() {
    std::vector<PKFighter> list;
    for (const SubbranchShopManagerUserDataArgs& owned :
         GameDataManager::SubbranchShopManagerUserData().mgrs) {
        const ShopManagerCfg* row = GameDataManager::ShopManagerCfgs().FindConfig(owned.id);
        if (!row || !SubbranchShopManagerUtility::GetShopManagerUserData(owned.id))
            continue;
        // A kept fighter is returned as first built, with its isSlect mark. A level gained later
        // doesn't show in this model, and SubbranchPKDuel::Select() relies on getting the same
        // pointer back.
        if (const auto kept = oldDic.find(owned.id); kept != oldDic.end()) {
            list.push_back(kept->second);
            continue;
        }
        auto fighter = std::make_shared<PKShopMemberInfo>();
        fighter->ID = row->ID;
        fighter->name = ToLanguage(row->Name);
        fighter->lv = std::to_string(owned.level);
        fighter->rank = row->Rank;
        fighter->iconResName = row->IconResName;
        // An empty level table leaves the attributes at 0; it would also give std::clamp an upper
        // bound below its lower one, which is undefined.
        if (!row->Lv.empty()) {
            // Level 1 is index 0. With 10 rows, level 0 reads index 0 and level 12 reads index 9.
            // std::max comes before the cast because a negative level would turn into a huge
            // size_t and pick the top row.
            const ShopManagerCfg_Lv& level =
                row->Lv[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(owned.level, 1)), 1,
                                                row->Lv.size()) -
                        1];
            fighter->Business = level.Business;
            fighter->Negotiate = level.Negotiate;
            fighter->Management = level.Management;
        }
        fighter->prefabName = row->ItemPrefab;
        fighter->prefabAbName = PrefabBundleName(row->ItemPrefab);
        // Stored before the move below, which empties the local pointer; the map and the list then
        // share one object.
        oldDic.emplace(owned.id, fighter);
        list.push_back(std::move(fighter));
    }
    return list;
}

std::vector<SubbranchPKViewModel::ShopMembers> SubbranchPKViewModel::GetUnLockShopMember(int sort) {
    std::vector<PKFighter> list = GetUnLockList();
    const int type = sort == kSortBusiness    ? static_cast<int>(PKEventType::PKEventBusiness)
                     : sort == kSortNegotiate ? static_cast<int>(PKEventType::PKEventNegotiation)
                                              : static_cast<int>(PKEventType::PKEventManage);
    // Stable, so managers with equal values keep the order of the save records.
    std::ranges::stable_sort(list, std::greater{}, [type](const PKFighter& f) { return f->Attribute(type); });
    std::vector<ShopMembers> rows;
    // An odd count leaves m_model2 null in the last row: five managers give three rows.
    for (std::size_t i = 0; i < list.size(); i += 2)
        rows.push_back({list[i], i + 1 < list.size() ? list[i + 1] : nullptr});
    return rows;
}

std::vector<int> SubbranchPKViewModel::RoundTypes() const {
    std::vector<int> types;
    // An unreadable cell still takes its place as 0, so later types keep their round numbers. A
    // round of type 0 compares nothing and counts as lost.
    for (const std::string& cell : branchPkCfg.RoundsType)
        types.push_back(ToInt(cell, 0));
    return types;
}

} // namespace quorin
