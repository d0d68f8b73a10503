/*
 * Measures achievement progress against the targets in the config table, in records that are made
 * when first asked for.
 */
#include "save/records/progress/AchievementUserData.h"

#include "config/missions/AchievementCfgs.h"
#include "core/text/Conversions.h"
#include "engine/base/Log.h"
#include "save/GameDataManager.h"
#include "save/records/RecordItems.h"

#include <algorithm>

namespace quorin {

bool AchievementUserModelArgs::CheckProgress() {
    // Once met, it stays met, even if the table later asks for more.
    if (HasMeetCondition)
        return true;
    const AchievementCfg* row = GameDataManager::AchievementCfgs().FindConfig(ID);
    if (!row) {
        LogError("Null Achieve Data Error {0}", ID);
        return false;
    }
    const std::int64_t target = ToLong(row->ActionValue);
    // With a target of 10, a progress of 12 sets the flag and is cut to 10.
    HasMeetCondition = ProgressValue >= target;
    ProgressValue = std::min(ProgressValue, target);
    return HasMeetCondition;
}

AchievementUserModelArgs* AchievementUserData::Find(const std::string& achvID) {
    // Checked first, so that an unknown id never gets a record.
    if (!GameDataManager::AchievementCfgs().FindConfig(achvID))
        return nullptr;
    return &AdoptOrRegisterItem(AchievementDatasD_, achvID);
}

std::vector<AchievementUserModelArgs*> AchievementUserData::GetList() {
    return ItemsOf(AchievementDatasD_);
}

} // namespace quorin
