/*
 * Turns the saved staff timers into shifts, breaks and countdowns. UpdateAllStaffState goes
 * through the hired staff, moves each one's skill on in the model, files the id under the
 * countdowns that apply, and then updates the three countdowns together. The countdowns hold no
 * times of their own here: the constructor gives them functions that look the staff record up by
 * id again at each call.
 */
#include "characters/staff/StaffController.h"

#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/log/LLog.h"
#include "engine/base/Format.h"
#include "save/models/StaffModel.h"
#include "save/records/people/StaffUserData.h"

namespace quorin {

namespace {

// An id that the table has lost reads as over, so that its countdowns end.

std::int64_t SkillCDRemain(const std::string& id) {
    const StaffUserDataArgs* staff = StaffModel::FindStaffUserData(id);
    return staff ? staff->Skill.GetCDTimeRemain() : 0;
}

std::int64_t SkillCDCycle(const std::string& id) {
    const StaffUserDataArgs* staff = StaffModel::FindStaffUserData(id);
    return staff ? staff->Skill.CDRecoverCycle : 0;
}

std::int64_t SkillDurationRemain(const std::string& id) {
    StaffUserDataArgs* staff = StaffModel::FindStaffUserData(id);
    return staff ? staff->Skill.GetDuration() : 0;
}

std::int64_t SkillDurationLimit(const std::string& id) {
    const StaffUserDataArgs* staff = StaffModel::FindStaffUserData(id);
    return staff ? static_cast<std::int64_t>(staff->Skill.GetMaxBenefitTimeLimit()) : 0;
}

std::int64_t LevelUpCDRemain(const std::string& id) {
    const StaffUserDataArgs* staff = StaffModel::FindStaffUserData(id);
    return staff ? staff->LevelUp.GetCDTimeRemain() : 0;
}

std::int64_t LevelUpCDCycle(const std::string& id) {
    const StaffUserDataArgs* staff = StaffModel::FindStaffUserData(id);
    return staff ? staff->LevelUp.CDRecoverCycle : 0;
}

} // namespace

StaffController::StaffController() {
    const auto same = [](const std::string& id) { return id; };
    const Callback<> save = [] { StaffModel::SaveData(); };
    // The three countdowns are set up alike: the id serves as its own key, then come the time
    // left, the full length, the test for being over and the save action. The test uses the same
    // function as the time left, so the two cannot disagree.
    allStaffSkillCD.Init(
        same, SkillCDRemain, SkillCDCycle, [](const std::string& id) { return SkillCDRemain(id) <= 0; },
        save);
    allStaffSkillDuration.Init(
        same, SkillDurationRemain, SkillDurationLimit,
        [](const std::string& id) { return SkillDurationRemain(id) <= 0; }, save);
    allStaffLevelUpCD.Init(
        same, LevelUpCDRemain, LevelUpCDCycle, [](const std::string& id) { return LevelUpCDRemain(id) <= 0; },
        save);
}

bool StaffController::SetStaffLevelUp(const std::string& staffID) {
    if (!StaffModel::SetStaffLevelUp(staffID))
        return false;
    // Reached once the model has accepted the promotion, so listeners read the new level.
    // Subscribers of the signal are told before those of the event centre.
    onStaffLevelUp(staffID);
    MEventCentre::Broadcast(MEventType::OnStaffLevelUp, OnStaffLevelUpArgs{staffID});
    return true;
}

void StaffController::UpdateAllStaffState() {
    for (StaffUserDataArgs* staff : StaffModel::GetAllPurchasedStaffUserData()) {
        // Starting comes before the move into the break, and both come before the durations are
        // read below, so a shift begun in this turn is filed as running in the same turn.
        if (autoUseStaffSkill)
            StaffModel::SetStaffSkillUse(staff->ID);
        StaffModel::TrySetStaffSkillIntoCD(*staff);
        // An id goes to one of the two skill countdowns per turn. With no duration left it goes to
        // the break countdown, even when the break has no time left either; the over test then
        // holds at once.
        if (staff->Skill.GetDuration() <= 0)
            allStaffSkillCD.Add(staff->ID);
        else
            allStaffSkillDuration.Add(staff->ID);
        // Unlike the break, a level-up wait is filed just while time remains, so staff who are not
        // waiting add nothing here.
        if (staff->LevelUp.GetCDTimeRemain() > 0)
            allStaffLevelUpCD.Add(staff->ID);
    }
    allStaffSkillCD.UpdateTimesState();
    allStaffSkillDuration.UpdateTimesState();
    allStaffLevelUpCD.UpdateTimesState();
}

void StaffController::LogStaffError(const std::string& staffID, const std::string& info) {
    LLog::e("员工", Format("{0} {1}", staffID, info));
}

} // namespace quorin
