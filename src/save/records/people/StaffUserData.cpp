/*
 * Answers questions about staff through Find, which makes a missing record, so even a plain query
 * can add one. The timers and the repair stock have no file of their own and save through
 * StaffModel.
 */
#include "save/records/people/StaffUserData.h"

#include "config/people/StaffCfgs.h"
#include "save/GameDataManager.h"
#include "save/models/StaffModel.h"
#include "save/records/RecordItems.h"

namespace quorin {

void StaffSkill::SaveData() {
    StaffModel::SaveData();
}

void StaffLevelUpCD::SaveData() {
    StaffModel::SaveData();
}

float StaffUserData_Xiuligong::GetRecoverCycle() const {
    return static_cast<float>(StaffModel::GerRepareManRecoverCycle());
}

float StaffUserData_Xiuligong::GetRecoverMax() const {
    return static_cast<float>(StaffModel::GerRepareManRecoverMax());
}

void StaffUserData_Xiuligong::SaveData() {
    StaffModel::SaveData();
}

StaffUserDataArgs* StaffUserData::Find(const std::string& id) {
    // Tested first, so an id that the table lacks never gets a record.
    if (!GameDataManager::StaffCfgs().FindConfig(id))
        return nullptr;
    StaffUserDataArgs* staff = FindOrAdoptItem(staffDatas, id);
    return staff ? staff : &GetOrNewItem(staffDatas, id);
}

int StaffUserData::GetBuyLv(const std::string& id) {
    const StaffUserDataArgs* staff = Find(id);
    // A record can exist before the hire, so IsPurchased decides, not its presence.
    return staff && staff->IsPurchased ? staff->Level : 0;
}

std::int64_t StaffUserData::GetLvUpTime(const std::string& id) {
    const StaffUserDataArgs* staff = Find(id);
    // A wait of 90 seconds gives 90; -1 marks someone not hired.
    return staff && staff->IsPurchased ? staff->LevelUp.GetCDTimeRemain() : -1;
}

bool StaffUserData::IsLevelMax(const std::string& staffID) {
    const StaffCfg* row = GameDataManager::StaffCfgs().FindConfig(staffID);
    // Find is null only for an id without a row, which the left side has ruled out.
    return row && Find(staffID)->Level >= row->MaxLevel();
}

} // namespace quorin
