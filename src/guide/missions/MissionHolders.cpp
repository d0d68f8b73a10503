/*
 * Holds the observers that count for achievements, daily missions and the current mission of the
 * tutorial chain. Achievements get theirs once, in Init; the daily ones are rebuilt at a reset;
 * the tutorial has a single one, swapped as the chain moves. On a rebuild or a swap, the old
 * observer is stopped before a new one starts.
 */
#include "guide/missions/MissionHolders.h"

#include "config/rules/EnumCell.h"
#include "core/events/MEventCentre.h"
#include "core/log/LLog.h"
#include "core/redpoint/RedPointManager.h"
#include "guide/missions/MissionObsevers.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/progress/TutorialMissionUserData.h"

namespace quorin {

void AchievementObserver::Init() {
    for (const AchievementCfg& row : GameDataManager::AchievementCfgs().DesList())
        ActiveAchieveObsever_.emplace_back(std::make_shared<AchievementObseverSimple>(row))->Init();
}

void DailyMissionObserver::Init() {
    MEventCentre::AddListener(MEventType::OnDailyMissionReset, this,
                              &DailyMissionObserver::OnDailyMissionReset);
    ObserveTodaysMissions();
}

void DailyMissionObserver::Clear() {
    ActiveDailyMissionObsever_.clear();
    MEventCentre::RemoveListener(this);
}

void DailyMissionObserver::ObserveTodaysMissions() {
    // An observer looks its record up each time, so an old one left listening would count into the
    // new records as well.
    for (const auto& observer : std::exchange(ActiveDailyMissionObsever_, {}))
        observer->DisInit();
    // Every row gets an observer, but Init starts the counting only for a row that has a record.
    for (const DailyMissionCfg& row : GameDataManager::DailyMissionCfgs().DesList()) {
        const auto observer = std::make_shared<DailyMissionObseverSimple>(row);
        ActiveDailyMissionObsever_.push_back(observer);
        observer->Init();
        // Yesterday's unclaimed mission may have been drawn again, and is no longer ready.
        if (!observer->CheckProgress())
            RedPointManager::Instance().Boradcast(RedPointGroup::MissionComplete, row.ID, false);
    }
}

void DailyMissionObserver::OnDailyMissionReset(const OnDailyMissionResetArgs& args) {
    // Compares addresses, so that a reset of any other set of missions is ignored.
    if (args.data == &GameDataManager::DailyUserData().DailyMission_)
        ObserveTodaysMissions();
}

void TutorialMissionObservers::ObserveCurrentMission() {
    const int order = GameDataManager::TutorialMissionUserData().CurrentMissionOrder;
    // An order without a row leaves the present observer in place.
    if (const TutorialMissionCfg* mission = GameDataManager::TutorialMissionCfgs().GetMissionByOrder(order))
        ObserveMission(*mission);
}

void TutorialMissionObservers::ObserveMission(const TutorialMissionCfg& mission) {
    // Asking for the same mission again must not register its listeners twice.
    if (CurrentObserve_ && CurrentObserve_->ObserveID() == mission.ID)
        return;
    if (CurrentObserve_)
        CurrentObserve_->DisInit();
    CurrentObserve_ = std::make_shared<TutorialMissionObserver>(mission);
    // Runs after the pointer is stored, so GetActionType already answers for the new mission.
    CurrentObserve_->Init();
}

// Gives Nil both when nothing is observed and when the type does not parse. Only the second case
// adds the text to the log, which tells the two apart.
ActionConditionTypeEnum TutorialMissionObservers::GetActionType() const {
    std::string detail;
    if (CurrentObserve_) {
        const std::string typeText = CurrentObserve_->GetConfig().GetActionType();
        if (const auto action = ParseEnumCell<ActionConditionTypeEnum>(typeText))
            return *action;
        detail = ", Value=" + typeText;
    }
    LLog::e("引导任务配置", Format("Convert ActionConditionType fail{0} ", detail));
    return ActionConditionTypeEnum::Nil;
}

} // namespace quorin
