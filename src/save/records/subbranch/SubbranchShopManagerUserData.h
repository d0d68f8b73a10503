#pragma once

#include "save/files/BaseUserData.h"

#include <deque>
#include <list>
#include <string>
#include <string_view>

namespace quorin {

struct SubbranchShopManagerUserDataArgs {
    FIELDS(id, level)

    std::string id;
    int level = 1;
};

/// A manager at work on a floor.
struct SubbranchPlacingShopManagerUserDataArgs {
    FIELDS(city, floor, id)

    /// A `SubbranchCityOrderInMapEnum` name.
    std::string city;
    int floor = 0;
    std::string id;
};

class SubbranchShopManagerUserData final : public BaseUserData<SubbranchShopManagerUserData> {
public:
    FIELDS(spClaimNeedNormal, mgrs, placing)

    /// Hires him at level 1, saves and announces it. Hiring him twice is an error.
    void AddShopManager(const std::string& id);
    void ClearAllShopManager();
    bool HasShopManagerByID(std::string_view id) { return GetShopManagerByID(id) != nullptr; }
    SubbranchShopManagerUserDataArgs* GetShopManagerByID(std::string_view id);

    /// Ordinary hires until the next special one.
    int spClaimNeedNormal = 0;
    std::deque<SubbranchShopManagerUserDataArgs> mgrs;
    std::list<SubbranchPlacingShopManagerUserDataArgs> placing;
};

} // namespace quorin
