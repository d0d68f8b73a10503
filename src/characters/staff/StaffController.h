#pragma once

#include "characters/services/ModelCountdownObserver.h"
#include "core/base/Singleton.h"
#include "engine/base/Signal.h"

#include <string>

namespace quorin {

/// Runs the staff's shifts and breaks, and tells the screens how long each still lasts.
class StaffController : public Singleton<StaffController> {
public:
    /// Promotes, or hires at level 0, without charging. False at the highest level or without trusted time.
    bool SetStaffLevelUp(const std::string& staffID);
    /// One turn of the shifts: starts those that are due, sends the finished on their break, and reports.
    void UpdateAllStaffState();
    static void LogStaffError(const std::string& staffID, const std::string& info);

    /// Every ready shift begins by itself.
    bool autoUseStaffSkill = true;
    /// Hears the id, after each successful level-up.
    Signal<const std::string&> onStaffLevelUp;

    // By staff id.
    ModelCountdownObserver<std::string> allStaffSkillCD;
    ModelCountdownObserver<std::string> allStaffSkillDuration;
    ModelCountdownObserver<std::string> allStaffLevelUpCD;

private:
    friend Singleton;
    StaffController();
};

} // namespace quorin
