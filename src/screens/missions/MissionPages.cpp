#include "screens/missions/MissionPages.h"

#include "config/missions/AchievementCfgs.h"
#include "config/missions/DailyMissionCfgs.h"
#include "core/events/MEventCentre.h"
#include "engine/base/Log.h"
#include "engine/controls/RecyclingList.h"
#include "engine/scene/Register.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/progress/AchievementUserData.h"
#include "screens/missions/MissionItems.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(SubPage_Mission)
REGISTER_COMPONENT(SubPage_Achievement)

namespace {

template <class Record>
std::vector<std::string> IDsByMissionState(std::vector<Record*> records) {
    std::ranges::stable_sort(records, {}, [](Record* record) { return GetMissionState(*record); });
    std::vector<std::string> ids;
    ids.reserve(records.size());
    for (const Record* record : records)
        ids.push_back(record->ID);
    return ids;
}

} // namespace

void SubPage_Mission::OnEnable() {
    BaseSubPage::OnEnable();
    MEventCentre::AddListener(MEventType::OnDailyMissionReset, this, &SubPage_Mission::OnDailyMissionReset);
}

void SubPage_Mission::OnDisable() {
    BaseSubPage::OnDisable();
    MEventCentre::RemoveListener(this);
}

void SubPage_Mission::OnPageSelected() {
    const std::vector<DailyMissionUserDatasArgs*> missions =
        GameDataManager::DailyUserData().DailyMission_.GetMissions();
    if (missions.empty())
        LogInfo("== 执行中的每日任务为空,请检查条件是否未满足");
    std::vector<DailyMissionUserDatasArgs*> listed;
    for (DailyMissionUserDatasArgs* mission : missions) {
        if (GameDataManager::DailyMissionCfgs().IsCompleteAllMission(mission->ID))
            MissionItemCompleteAll_->UpdateItem(Mission_Item::kCompleteAllIndex, mission->ID);
        else
            listed.push_back(mission);
    }
    LocalMissionDatas_ = IDsByMissionState(std::move(listed));
    GetScrollView()->JumpToIndex(0);
}

void SubPage_Mission::TogglePageEnable(bool isOn) {
    BaseSubPage::TogglePageEnable(isOn);
    MissionItemCompleteAll_->GetNode().SetActive(isOn);
    m_Hint->SetActive(isOn);
}

void SubPage_Mission::OnDailyMissionReset(const OnDailyMissionResetArgs& args) {
    if (args.data != &GameDataManager::DailyUserData().DailyMission_ || !GetPageView().IsActiveInTree())
        return;
    OnPageSelected();
    TryUpdateScrollView();
}

void SubPage_Achievement::OnPageSelected() {
    std::vector<AchievementUserModelArgs*> achievements;
    for (const AchievementCfg& row : GameDataManager::AchievementCfgs().DesList())
        achievements.push_back(GameDataManager::AchievementUserData().Find(row.ID));
    AchievementData_ = IDsByMissionState(std::move(achievements));
    GetScrollView()->JumpToIndex(0);
}

} // namespace quorin
