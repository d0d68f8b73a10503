#pragma once

#include "config/subbranch/SubbranchEnums.h"
#include "save/files/BaseUserData.h"

#include <cstdint>
#include <deque>
#include <string>

namespace quorin {

struct SubbranchStoreFrontAward {
    FIELDS(cityId, floorIndex, lastGetAwardTime)

    /// A `SubbranchCityOrderInMapEnum` name.
    std::string cityId;
    int floorIndex = 0;
    std::int64_t lastGetAwardTime = 0;
};

/// When the income of each floor was last collected.
class SubbranchStoreFrontAwardUserData final : public BaseUserData<SubbranchStoreFrontAwardUserData> {
public:
    FIELDS(SubbranchStoreFrontAwards)

    /// Made and saved on first request; null for a floor that is not unlocked.
    SubbranchStoreFrontAward* GetStoreFrontAwardUserData(SubbranchCityOrderInMapEnum city, int index);

    std::deque<SubbranchStoreFrontAward> SubbranchStoreFrontAwards;
};

} // namespace quorin
