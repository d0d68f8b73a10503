#pragma once

#include "config/subbranch/SubbranchEnums.h"
#include "save/files/BaseUserData.h"
#include "save/records/subbranch/SubbranchUserData_City.h"

#include <cstdint>
#include <deque>
#include <string>

namespace quorin {

/// The chain's stamina.
struct Subbranch_Hp {
    FIELDS(current, lastRecoverTimestamp, getHPTime, lastResetGetHPTimeTimestamp)

    float current = 0;
    std::int64_t lastRecoverTimestamp = 0;
    /// Refills by ad today, and when that count last started from 0.
    int getHPTime = 0;
    std::int64_t lastResetGetHPTimeTimestamp = 0;
};

struct SubbranchUserData_Assets {
    FIELDS(id)

    std::string id;
};

/// The chain stores.
class SubbranchUserData final : public BaseUserData<SubbranchUserData> {
public:
    FIELDS(unlockCityProgress, cities, hp, assets)

    using City = SubbranchCityOrderInMapEnum;

    /// Null while the city is locked.
    SubbranchUserData_City* GetCityUserData(City city);
    /// Null for a floor that is not unlocked. Throws for a negative index.
    SubbranchUserData_City_Storefront* GetCityStorefrontUserData(City city, int index);
    /// Null for a store that is not reached; also an error if its city is locked.
    SubbranchUserData_City_EnemyStore* GetEnemyStoreUserData(City city, int index);
    int GetEnemyStoreHasBuyCount(City city);
    /// Whether a store is built on the floor.
    bool IsForntBuy(City city, int index);
    bool IsEnemyBuy(City city, int index);

    /// The map position of the last city unlocked.
    int unlockCityProgress = 0;
    /// In map order.
    std::deque<SubbranchUserData_City> cities;
    Subbranch_Hp hp;
    std::deque<SubbranchUserData_Assets> assets;

private:
    void BeforeSave() override;
};

} // namespace quorin
