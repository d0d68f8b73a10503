/*
 * Tells whether an id names the complete-all mission and collects the missions that are unlocked.
 */
#include "config/missions/DailyMissionCfgs.h"

#include "economy/rules/ConditionHelper.h"
#include "economy/rules/DefaultConditioin.h"

namespace quorin {

bool DailyMissionCfgs::IsCompleteAllMission(std::string_view id) const {
    const Row* mission = FindConfig(id);
    // An unknown id gives false.
    return mission && mission->ActionType == COMPLETEALL_TYPE;
}

std::vector<const DailyMissionCfg*> DailyMissionCfgs::GetUnlockMissionsPool() const {
    return Where([](const Row& row) {
        // Tested anew on each call, so the pool follows the player's progress.
        return ConditionHelper::IsMeetCondition(
            DefaultConditioin(row.UnlockConditionType, row.UnlockConditionValue));
    });
}

} // namespace quorin
