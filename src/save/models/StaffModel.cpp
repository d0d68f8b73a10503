/*
 * Runs the hiring, levels and skills of staff on top of their saved records. A skill passes from a
 * shift (Using) to a break (InCD) and back to Nil. SetStaffSkillUse starts the shift and notes the
 * length of the break in benefitEndCD; TrySetStaffSkillIntoCD has to be called later to turn that
 * note into a running cooldown. Actions that depend on the time are refused while there is no
 * server time.
 */
#include "save/models/StaffModel.h"

#include "config/people/StaffCfgs.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/log/LLog.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/records/RecordItems.h"
#include "save/records/people/StaffUserData.h"

#include <utility>

namespace quorin {

namespace {

const StaffCfg_StaffLV* RepairmanLevel() {
    // The group is a temporary, but the returned pointer leads to a config row outside it. Before
    // the game is initialised the result is null, which the repairman getters turn into 0.
    return GameLifecycle::IsGameInied() ? StaffDataGroup(StaffModel::kRepairmanID).ConfigLv_ : nullptr;
}

/// `cooldown` is null for an unknown id; `name` is what the log calls it.
bool ClearStaffCooldown(const std::string& id, IUserDataCD* cooldown, std::string_view name) {
    if (!cooldown) {
        StaffModel::LogStaffError(id, Format("尝试对未购买员工清除 {0} ", name));
        return false;
    }
    // Only logged: the cooldown is cleared all the same and the call returns true.
    if (cooldown->GetCDTimeRemain() <= 0)
        StaffModel::LogStaffError(id, Format("尝试对为处于冷却时间的员工清除 {0}  ", name));
    cooldown->SetClearnCD();
    return true;
}

} // namespace

const StaffCfg* StaffModel::FindStaffConfig(std::string_view id) {
    return GameDataManager::StaffCfgs().FindConfig(id);
}

StaffUserDataArgs* StaffModel::FindStaffUserData(const std::string& id) {
    return GameDataManager::StaffUserData().Find(id);
}

std::vector<StaffUserDataArgs*> StaffModel::GetAllPurchasedStaffUserData() {
    auto hired = ItemsOf(GameDataManager::StaffUserData().staffDatas);
    // Records also exist for staff not yet hired. Only the pointers in this list are dropped; the
    // records stay.
    std::erase_if(hired, [](const StaffUserDataArgs* staff) { return !staff->IsPurchased; });
    return hired;
}

bool StaffModel::GetIfPurchased(const std::string& id) {
    const StaffUserDataArgs* staff = FindStaffUserData(id);
    return staff && staff->IsPurchased;
}

void StaffModel::SaveData() {
    GameDataManager::StaffUserData().SaveData();
}

StaffSkillStateEnum StaffModel::GetStaffSkillState(const std::string& id) {
    // The shift is tested first, so it wins if both timers are running.
    if (GetStaffSkillRemainTime(id) > 0)
        return StaffSkillStateEnum::Using;
    return GetStaffSkillCD(id) > 0 ? StaffSkillStateEnum::InCD : StaffSkillStateEnum::Nil;
}

std::int64_t StaffModel::GetStaffSkillRemainTime(const std::string& id) {
    StaffUserDataArgs* staff = FindStaffUserData(id);
    return staff ? staff->Skill.GetDuration() : 0;
}

std::int64_t StaffModel::GetStaffSkillCD(const std::string& id) {
    const StaffUserDataArgs* staff = FindStaffUserData(id);
    return staff ? staff->Skill.GetCDTimeRemain() : 0;
}

bool StaffModel::SetStaffSkillUse(const std::string& id) {
    const StaffDataGroup staff(id);
    // ConfigLv_ is set only after the group has read UserData_, so this check also covers the use
    // of UserData_ below.
    if (!staff.ConfigLv_ || !GameDataManager::GetServerTimeStamp())
        return false;
    StaffSkill& skill = staff.UserData_->Skill;
    // A positive benefitEndCD means that a break is still owed. In the gap between the end of a
    // shift and the start of its break both timers are 0, and without this test the skill could be
    // used again there.
    if (skill.benefitEndCD > 0 || GetStaffSkillState(id) != StaffSkillStateEnum::Nil)
        return false;
    // Before the save, or quitting during the shift would skip the break.
    skill.benefitEndCD = staff.ConfigLv_->SkillCD;
    skill.SetDuration(staff.ConfigLv_->SkillDuration, true);
    return true;
}

void StaffModel::TrySetStaffSkillIntoCD(StaffUserDataArgs& staff) {
    StaffSkill& skill = staff.Skill;
    // Does nothing unless a break is owed and neither timer runs, so it can be called repeatedly.
    if (skill.benefitEndCD <= 0 || skill.GetDuration() > 0 || skill.GetCDTimeRemain() > 0)
        return;
    // With 300 owed, the exchange passes 300 on and leaves 0, so the next call returns at the
    // first test.
    skill.SetIntoCD(std::exchange(skill.benefitEndCD, 0));
    skill.SetDuration(0, true);
}

// Serves for hiring as well as for levelling, since it also marks the member as purchased. The
// group is a snapshot from before the increment: at Level 2 its ConfigNextLv_ is row 3, the level
// being reached, and the cooldown comes from that row.
bool StaffModel::SetStaffLevelUp(const std::string& id) {
    const StaffDataGroup group(id);
    const auto now = GameDataManager::GetServerTimeStamp();
    if (!group.IsEnable() || !now || group.UserData_->Level >= group.Config_->MaxLevel())
        return false;

    StaffUserDataArgs& staff = *group.UserData_;
    staff.IsPurchased = true;
    ++staff.Level;
    // Zero means never gained, so later level-ups keep the first time.
    if (staff.FirstGainTimeStamp == 0)
        staff.FirstGainTimeStamp = *now;
    if (!group.ConfigNextLv_) {
        staff.LevelUp.SetClearnCD();
    } else if (!staff.LevelUp.SetIntoCD(group.ConfigNextLv_->LevelUpCD)) {
        // The level is already raised here, so it is saved without the cooldown and the call still
        // succeeds.
        LLog::e("", "设置员工升级CD失败");
        SaveData();
    }
    return true;
}

bool StaffModel::SetStaffClearLevelUpCD(const std::string& id) {
    StaffUserDataArgs* staff = FindStaffUserData(id);
    return ClearStaffCooldown(id, staff ? &staff->LevelUp : nullptr, "升级冷却");
}

bool StaffModel::SetStaffClearSkillCD(const std::string& id) {
    StaffUserDataArgs* staff = FindStaffUserData(id);
    return ClearStaffCooldown(id, staff ? &staff->Skill : nullptr, "技能冷却");
}

// For the repairman the skill columns have another meaning: SkillCD is the recovery cycle and
// SkillDuration, in the method below, the maximum.
std::int64_t StaffModel::GerRepareManRecoverCycle() {
    const StaffCfg_StaffLV* level = RepairmanLevel();
    return level ? level->SkillCD : 0;
}

std::int64_t StaffModel::GerRepareManRecoverMax() {
    const StaffCfg_StaffLV* level = RepairmanLevel();
    return level ? level->SkillDuration : 0;
}

void StaffModel::SetAddepareManCount(int value) {
    // A change that arrives before the game is initialised is dropped, not kept for later.
    if (GameLifecycle::IsGameInied())
        GameDataManager::StaffUserData().xiuligong.AddCurrentValue(static_cast<float>(value));
}

void StaffModel::LogStaffError(std::string_view staffID, std::string_view info) {
    LLog::e("员工", Format("{0} {1}", staffID, info));
}

} // namespace quorin
