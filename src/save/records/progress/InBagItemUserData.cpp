/*
 * Keeps the count of each bag item and checks ids against the config table. Lookups pass through
 * CheckID, so an unknown id is logged and then reads like an item never had: null, or a count of
 * 0.
 */
#include "save/records/progress/InBagItemUserData.h"

#include "config/hall/InBagItemCfgs.h"
#include "core/log/LLog.h"
#include "economy/goods/GoodsIDs.h"
#include "save/GameDataManager.h"
#include "save/records/RecordItems.h"

namespace quorin {

bool InBagItemUserDataArgs::SetCount(std::int64_t newCount) {
    // An equal count is no change, so the preferences are not written again either.
    if (newCount == Count)
        return false;
    Count = newCount;
    if (ID == GoodsIDs::kVIP)
        KeyValueTools::SetLong(ID, Count);
    return true;
}

InBagItemTypeEnum InBagItemUserDataArgs::GetItemType() const {
    const InBagItemCfg* row = GameDataManager::InBagItemCfgs().FindConfig(ID);
    return ParseEnum<InBagItemTypeEnum>(row ? row->ItemType : "").value_or(InBagItemTypeEnum::Nil);
}

bool InBagItemUserData::CheckID(std::string_view itemID) {
    if (GameDataManager::InBagItemCfgs().FindConfig(itemID))
        return true;
    LLog::e("", Format("背包物品 ID不合法 [{0}]", itemID));
    return false;
}

InBagItemUserDataArgs* InBagItemUserData::Find(std::string_view itemID) {
    return CheckID(itemID) ? Items.Find(itemID) : nullptr;
}

std::int64_t InBagItemUserData::GetItemContByID(std::string_view itemID) {
    const InBagItemUserDataArgs* item = Find(itemID);
    return item ? item->Count : 0;
}

bool InBagItemUserData::AddNewItem(const std::string& itemID, std::int64_t defaultValue) {
    if (Items.size() >= Capacity || Items.contains(itemID))
        return false;
    // SetCount returns false for a default of 0, but the item has been added all the same, so its
    // result is not used.
    GetOrNewItem(Items, itemID).SetCount(defaultValue);
    return true;
}

std::vector<InBagItemUserDataArgs*> InBagItemUserData::GetList() {
    return ItemsOf(Items);
}

void InBagItemUserData::AfterLoaded() {
    // A count of 0 passes; the first negative one rejects the whole file.
    for (const auto& [id, item] : Items)
        if (item.Count < 0)
            throw DataError(Value(), Format("the count of {0} is negative", id));
}

} // namespace quorin
