#pragma once

#include "engine/base/NamedEnum.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

struct StaffCfg;
struct StaffUserDataArgs;

NAMED_ENUM(StaffSkillStateEnum, Nil = 0, Using = 1, InCD = 2)

/// The rules of the staff: shifts and breaks, level-ups, and the repairman's charges.
class StaffModel {
public:
    static constexpr const char* kRepairmanID = "staff_1006";

    static const StaffCfg* FindStaffConfig(std::string_view id);
    static StaffUserDataArgs* FindStaffUserData(const std::string& id);
    static std::vector<StaffUserDataArgs*> GetAllPurchasedStaffUserData();
    static bool GetIfPurchased(const std::string& id);
    static void SaveData();

    static StaffSkillStateEnum GetStaffSkillState(const std::string& id);
    /// Seconds left of the shift, and of the break.
    static std::int64_t GetStaffSkillRemainTime(const std::string& id);
    static std::int64_t GetStaffSkillCD(const std::string& id);
    /// Starts a shift. False during one, and until the break after it has been taken.
    static bool SetStaffSkillUse(const std::string& id);
    /// Starts the break if the shift is over.
    static void TrySetStaffSkillIntoCD(StaffUserDataArgs& staff);

    /// Hires or promotes, without charging. False at the highest level or without trusted time.
    static bool SetStaffLevelUp(const std::string& id);
    static bool SetStaffClearLevelUpCD(const std::string& id);
    static bool SetStaffClearSkillCD(const std::string& id);

    // Until the game is initialised, these read 0 and add nothing.
    static std::int64_t GerRepareManRecoverCycle();
    static std::int64_t GerRepareManRecoverMax();
    /// The caller saves.
    static void SetAddepareManCount(int value);

    static void LogStaffError(std::string_view staffID, std::string_view info);
};

} // namespace quorin
