/*
 * Draws the day's missions and judges their progress. The base class reaches GenNewMissions
 * through OnPassDay and then saves; Dev_GenNewMissions draws outside that path, so it has to save
 * and announce the reset itself. Only ids and progress are kept, and CheckProgress looks the
 * target up in the configuration again.
 */
#include "save/records/daily/DailyMissionUserDatas.h"

#include "config/missions/DailyMissionCfgs.h"
#include "core/log/LLog.h"
#include "core/math/RandomPicks.h"
#include "engine/base/Log.h"
#include "save/GameDataManager.h"
#include "save/records/RecordItems.h"
#include "save/records/daily/DailyUserData.h"

#include <algorithm>

namespace quorin {

bool DailyMissionUserDatasArgs::CheckProgress() {
    if (HasMeetCondition)
        return true;
    const DailyMissionCfg* row = GameDataManager::DailyMissionCfgs().FindConfig(ID);
    if (!row) {
        LogError("NullMissionData Error {0}", ID);
        return false;
    }
    // The result is latched: a target that a later configuration raises does not undo a mission
    // already reached.
    HasMeetCondition = ProgressValue >= row->ActionValue;
    return HasMeetCondition;
}

std::vector<DailyMissionUserDatasArgs*> DailyMissionUserDatas::GetMissions() {
    auto missions = ItemsOf(ExcuteMissions_);
    // The partition is stable, so the other missions keep the map's order among themselves.
    std::ranges::stable_partition(missions, [](const DailyMissionUserDatasArgs* mission) {
        return GameDataManager::DailyMissionCfgs().IsCompleteAllMission(mission->ID);
    });
    return missions;
}

void DailyMissionUserDatas::Dev_GenNewMissions() {
    GenNewMissions();
    GameDataManager::DailyUserData().SaveData();
    AnnounceReset();
}

void DailyMissionUserDatas::GenNewMissions() {
    ExcuteMissions_.clear();
    std::vector<const DailyMissionCfg*> completeAllRows;
    std::vector<const DailyMissionCfg*> others;
    for (const DailyMissionCfg* row : GameDataManager::DailyMissionCfgs().GetUnlockMissionsPool())
        (row->ActionType == DailyMissionCfgs::COMPLETEALL_TYPE ? completeAllRows : others).push_back(row);

    const DailyMissionCfg* completeAll = GetRandElement(completeAllRows);
    if (!completeAll) {
        LLog::e("", "没能正确查找到 完成全部每日任务 的配置");
        return;
    }
    if (std::ssize(others) < completeAll->ActionValue)
        LLog::e("", Format("任务池中的数量 {0} 不满足 {1} 的数量", others.size(), completeAll->ActionValue));
    // With ActionValue 5 and eight rows, five are drawn and the complete-all mission makes six.
    // With three rows the pool runs dry first, which gives four.
    while (std::ssize(ExcuteMissions_) < completeAll->ActionValue && !others.empty())
        GetOrNewItem(ExcuteMissions_, TakeAt(others, RandomIndex(others.size()))->ID);
    GetOrNewItem(ExcuteMissions_, completeAll->ID);
    LLog::i("每日任务", "生成新的每日任务");
}

} // namespace quorin
