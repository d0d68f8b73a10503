#pragma once

#include "engine/base/OrderedMap.h"
#include "save/files/BaseUserData.h"
#include "save/time/IUserDataCD.h"
#include "save/time/IUserDataDuration.h"
#include "save/time/IUserDataRecoverPointByTime.h"

#include <cstdint>
#include <string>

namespace quorin {

/// A shift: the benefit is the time at work, and the cooldown the break after it.
class StaffSkill final : public IUserDataDuration, public IUserDataCD {
public:
    FIELDS_AS("benefitEndTimestamp, benefitEndCD, cdEndTimestamp, cdRecoverCycle, BenefitEndTimestamp",
              BenefitEndTimestamp, benefitEndCD, CompleteTimestamp, CDRecoverCycle, BenefitEndTimestamp)

    float GetMaxBenefitTimeLimit() const override { return 500; }
    void SaveData() override;

    /// The length of the break that is still to begin; 0 when none is.
    std::int64_t benefitEndCD = 0;
};

/// The wait until the next level-up.
class StaffLevelUpCD final : public IUserDataCD {
public:
    FIELDS_AS("CanLevelUpTime, LevelUpCDCycle", CompleteTimestamp, CDRecoverCycle)

    void SaveData() override;
};

struct StaffUserDataArgs {
    FIELDS(Level, IsPurchased, FirstGainTimeStamp, Skill, LevelUp, ID)

    /// 0 before the hire.
    int Level = 0;
    bool IsPurchased = false;
    std::int64_t FirstGainTimeStamp = 0;
    StaffSkill Skill;
    StaffLevelUpCD LevelUp;
    std::string ID;
};

/// The repairs that the repairman has left.
class StaffUserData_Xiuligong final : public StoredRecoverPoints {
public:
    FIELDS_AS("CurrentValue, LastRecoverTimestamp", CurrentValue, lastRecoverTimestamp)

    float GetRecoverCycle() const override;
    float GetRecoverMax() const override;
    float GetCurrentValue() const override { return CurrentValue; }
    void SetCurrentValue(float value) override { CurrentValue = value; }
    void SaveData() override;

    float CurrentValue = 0;
};

/// The staff's state. `StaffModel` has the rules that change it.
class StaffUserData final : public BaseUserData<StaffUserData> {
public:
    FIELDS(staffDatas, xiuligong)

    /// Made on first request; null only when the table has no such role.
    StaffUserDataArgs* Find(const std::string& id);
    /// 0 unless hired.
    int GetBuyLv(const std::string& id);
    /// Seconds until the next level-up is allowed; -1 unless hired.
    std::int64_t GetLvUpTime(const std::string& id);
    bool IsLevelMax(const std::string& staffID);

    OrderedMap<std::string, StaffUserDataArgs> staffDatas;
    StaffUserData_Xiuligong xiuligong;
};

} // namespace quorin
