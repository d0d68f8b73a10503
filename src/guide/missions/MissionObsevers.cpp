/*
 * Moves the progress of achievements, daily missions and the tutorial chain. The counts live in
 * the save data and not in the observers, so each call looks its record up afresh through
 * `GetLocalData`. `AdProgress` turns an increment into an absolute count and hands it to
 * `SetProgress`, which stores it, broadcasts it and then saves. Listeners therefore run after the
 * count is stored but before it is saved.
 */
#include "guide/missions/MissionObsevers.h"

#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/text/Conversions.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/progress/AchievementUserData.h"
#include "save/records/progress/TutorialMissionUserData.h"

namespace quorin {

AchievementUserModelArgs* AchievementObseverSimple::GetLocalData() const {
    return GameDataManager::AchievementUserData().Find(ObserveID());
}

bool AchievementObseverSimple::CheckProgress() const {
    return GetLocalData()->CheckProgress();
}

void AchievementObseverSimple::AdProgress(std::int64_t ad) {
    if (!CheckProgress())
        SetProgress(GetLocalData()->ProgressValue + ad);
}

void AchievementObseverSimple::SetProgress(std::int64_t count) {
    // The exchange stores the new count and yields the old one, so an equal count ends here with
    // no event and no save.
    if (std::exchange(GetLocalData()->ProgressValue, count) == count)
        return;
    MEventCentre::Broadcast(MEventType::OnAchievementProgressUpdate,
                            OnAchievementProgressUpdateArgs{ObserveID(), CheckProgress()});
    GameDataManager::AchievementUserData().SaveData();
}

DailyMissionUserDatasArgs* DailyMissionObseverSimple::GetLocalData() const {
    return GameDataManager::DailyUserData().DailyMission_.FindMission(ObserveID());
}

bool DailyMissionObseverSimple::CheckProgress() const {
    DailyMissionUserDatasArgs* mission = GetLocalData();
    // A mission without a record reads as unfinished.
    return mission && mission->CheckProgress();
}

void DailyMissionObseverSimple::AdProgress(std::int64_t ad) {
    if (const DailyMissionUserDatasArgs* mission = GetLocalData())
        SetProgress(mission->ProgressValue + ad);
}

void DailyMissionObseverSimple::SetProgress(std::int64_t count) {
    DailyMissionUserDatasArgs* mission = GetLocalData();
    // The null test has to come first, because the exchange writes through the pointer.
    if (!mission || std::exchange(mission->ProgressValue, count) == count)
        return;
    MEventCentre::Broadcast(MEventType::OnMissionProgressUpdate,
                            OnMissionProgressUpdateArgs{ObserveID(), CheckProgress()});
    GameDataManager::DailyUserData().SaveData();
}

TutorialMissionUserData* TutorialMissionObserver::GetLocalData() const {
    // The address of a reference, so unlike the daily lookup this is never null.
    return &GameDataManager::TutorialMissionUserData();
}

bool TutorialMissionObserver::CheckProgress() const {
    return GetLocalData()->ActionProgress >= GetTarget();
}

void TutorialMissionObserver::AdProgress(std::int64_t ad) {
    // The step that reaches the target is added whole: with a target of 10 and a count of 9,
    // adding 5 gives 14, and later additions are ignored.
    if (!CheckProgress())
        SetProgress(GetLocalData()->ActionProgress + ad);
}

void TutorialMissionObserver::SetProgress(std::int64_t count) {
    TutorialMissionUserData& chain = *GetLocalData();
    if (chain.ActionProgress == count)
        return;
    chain.SetActionProgress(count);
    // Carries the count and the target, where the other two observers send only whether the target
    // is reached.
    MEventCentre::Broadcast(MEventType::OnTutorialMissionUpdateProgress,
                            OnTutorialMissionUpdateProgressArgs{ObserveID(), count, GetTarget()});
    chain.SaveData();
}

std::int64_t TutorialMissionObserver::GetTarget() const {
    return ToLong(GetConfig().cfg->Value2);
}

} // namespace quorin
