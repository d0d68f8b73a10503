/*
 * Finds the collection record of a floor by city name and floor index, or makes it.
 */
#include "save/records/subbranch/SubbranchStoreFrontAwardUserData.h"

#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchUserData.h"

namespace quorin {

SubbranchStoreFrontAward*
SubbranchStoreFrontAwardUserData::GetStoreFrontAwardUserData(SubbranchCityOrderInMapEnum city, int index) {
    const std::string cityId = EnumName(city);
    for (SubbranchStoreFrontAward& award : SubbranchStoreFrontAwards) {
        if (award.cityId == cityId && award.floorIndex == index)
            return &award;
    }
    // Asked only when no record exists; one already made is returned without checking the floor
    // again. A new one starts with a collection time of 0.
    if (!GameDataManager::SubbranchUserData().GetCityStorefrontUserData(city, index))
        return nullptr;
    SubbranchStoreFrontAwards.push_back({.cityId = cityId, .floorIndex = index});
    SaveData();
    return &SubbranchStoreFrontAwards.back();
}

} // namespace quorin
