#pragma once

#include "core/enums/GoodsEnums.h"
#include "engine/base/OrderedMap.h"
#include "save/files/BaseUserData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

struct InBagItemUserDataArgs {
    FIELDS(ID, Count)

    /// True if that changed it. The count of members is also kept in the preferences.
    bool SetCount(std::int64_t newCount);
    InBagItemTypeEnum GetItemType() const;

    std::string ID;
    std::int64_t Count = 0;
};

/// The counts of currencies and items. Change them through `GoodsBagUtility`, which announces and saves.
class InBagItemUserData final : public BaseUserData<InBagItemUserData> {
public:
    /// Different items.
    static constexpr std::size_t Capacity = 100;

    /// Whether the id is that of a bag item. Any other is an error.
    static bool CheckID(std::string_view itemID);
    /// Null for an item that the player has never had.
    InBagItemUserDataArgs* Find(std::string_view itemID);
    std::int64_t GetItemContByID(std::string_view itemID);
    /// False when the bag has the item already, or is full.
    bool AddNewItem(const std::string& itemID, std::int64_t defaultValue);
    std::vector<InBagItemUserDataArgs*> GetList();
    /// A count below zero, which no play makes, is damage: the file counts as unreadable.
    void AfterLoaded() override;

private:
    FIELDS(Items)

    OrderedMap<std::string, InBagItemUserDataArgs> Items;
};

} // namespace quorin
