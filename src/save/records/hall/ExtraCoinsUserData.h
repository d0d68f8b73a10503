#pragma once

#include "save/files/BaseUserData.h"
#include "save/time/IUserDataDuration.h"

namespace quorin {

/// The time for which customers pay double.
class ExtraCoinsUserData final : public BaseUserData<ExtraCoinsUserData>, public IUserDataDuration {
public:
    FIELDS_AS("benefitEndTimestamp", BenefitEndTimestamp)

    void AddTimeByAds();
    float GetMaxBenefitTimeLimit() const override;
    void SaveData() override { BaseUserData::SaveData(); }
};

} // namespace quorin
