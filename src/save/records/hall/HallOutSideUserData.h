#pragma once

#include "save/files/BaseUserData.h"
#include "save/time/IUserDataRecoverPointByTime.h"

#include <algorithm>

namespace quorin {

/// The flyers to hand out in the street. A higher storefront level brings them back faster.
class HallOutSideFlyer final : public StoredRecoverPoints {
public:
    FIELDS(count, lastRecoverTimestamp)

    float GetRecoverCycle() const override;
    float GetRecoverMax() const override;
    float GetStoreMax() const override;
    float GetCurrentValue() const override { return count; }
    void SetCurrentValue(float value) override { count = value; }
    void SaveData() override;

    float count = 10;
};

class HallOutSideUserData final : public BaseUserData<HallOutSideUserData> {
public:
    FIELDS(Level, Flyer)

    /// Levels start at 1; a damaged file must not leave the street without one.
    void AfterLoaded() override { Level = std::max(Level, 1); }

    /// The level of the storefront.
    int Level = 1;
    HallOutSideFlyer Flyer;
};

} // namespace quorin
