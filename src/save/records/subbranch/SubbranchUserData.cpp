/*
 * Finds cities, their floors and their rival stores by position. The number of a city's enum value
 * is its index in the list, so the order of the cities must not change. The other lookups start
 * from GetCityUserData, and null means that the place is not open to the player yet.
 */
#include "save/records/subbranch/SubbranchUserData.h"

#include "config/subbranch/SubbranchCfgs.h"
#include "core/log/LLog.h"
#include "save/GameDataManager.h"
#include "save/records/RecordItems.h"

#include <stdexcept>

namespace quorin {

void SubbranchUserData::BeforeSave() {
    // StoreMax is refreshed just before writing, so the file holds the value of that moment.
    for (SubbranchUserData_City& city : cities)
        city.StoreMax = city.GetStoreMax();
}

SubbranchUserData_City* SubbranchUserData::GetCityUserData(City city) {
    const int position = static_cast<int>(city);
    if (position < 0)
        LLog::e("", Format("GetCityUserData cityProgress Error , cityProgress = {0}", position));
    return ItemAt(cities, position);
}

SubbranchUserData_City_Storefront* SubbranchUserData::GetCityStorefrontUserData(City city, int index) {
    SubbranchUserData_City* record = GetCityUserData(city);
    if (!record)
        return nullptr;
    // Reached only for an unlocked city; in a locked one a negative index gives null.
    if (index < 0)
        throw std::out_of_range("GetCityUserData index<0");
    return ItemAt(record->storefronts, index);
}

SubbranchUserData_City_EnemyStore* SubbranchUserData::GetEnemyStoreUserData(City city, int index) {
    if (index < 0) {
        LLog::e("", Format("GetEnemyStoreUserData {0}<0", index));
        return nullptr;
    }
    SubbranchUserData_City* record = GetCityUserData(city);
    if (!record) {
        LLog::e("", Format(" Null Result GetEnemyStoreUserData at {0} {1}", city, index));
        return nullptr;
    }
    return ItemAt(record->beatEnemys, index);
}

int SubbranchUserData::GetEnemyStoreHasBuyCount(City city) {
    const int storeCount = GameDataManager::SubbranchCfgs().GetEnemyStoreConfigCount(city);
    int bought = 0;
    // The table sets the bound, not the record: with 5 stores configured, 3 reached and 2 of them
    // bought, the result is 2.
    for (int index = 0; index < storeCount; ++index)
        bought += IsEnemyBuy(city, index) ? 1 : 0;
    return bought;
}

bool SubbranchUserData::IsForntBuy(City city, int index) {
    SubbranchUserData_City* record = GetCityUserData(city);
    const auto* floor = record ? ItemAt(record->storefronts, index) : nullptr;
    return floor && floor->hasBuild;
}

bool SubbranchUserData::IsEnemyBuy(City city, int index) {
    SubbranchUserData_City* record = GetCityUserData(city);
    // Looks in the city directly, since GetEnemyStoreUserData would log an error for each store of
    // a locked city during the count.
    const auto* store = record ? ItemAt(record->beatEnemys, index) : nullptr;
    return store && store->hasBuy;
}

} // namespace quorin
