/*
 * Moves the player along an ordered chain of missions, one at a time, with a single progress value
 * for the current one. The setters copy order and progress to the preferences as well, while the
 * record itself is written by SaveData. The chain has ended when no mission has the current order.
 */
#include "save/records/progress/TutorialMissionUserData.h"

#include "config/missions/TutorialMissionCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/text/Conversions.h"
#include "engine/base/App.h"
#include "save/GameDataManager.h"
#include "save/KeyValueTools.h"
#include "save/ProgressAnalytics.h"

namespace quorin {

namespace {

const TutorialMissionCfg* MissionAt(int order) {
    return GameDataManager::TutorialMissionCfgs().GetMissionByOrder(order);
}

} // namespace

void TutorialMissionUserData::OnLoadFailAndNew() {
    CurrentMissionOrder = 1;
    SetMissionStart(CurrentMissionOrder);
}

void TutorialMissionUserData::SetCurrentMissionOrder(int order) {
    CurrentMissionOrder = order;
    KeyValueTools::SetInt("TutorialMCurrentMissionOrder", order);
}

void TutorialMissionUserData::SetActionProgress(std::int64_t value) {
    ActionProgress = value;
    KeyValueTools::SetLong("TutorialMActionProgress", value);
}

void TutorialMissionUserData::SetMissionStart(int order) {
    auto* analytics = App::Find<ProgressAnalytics>();
    // Without analytics the table is not searched, and the null mission skips the report.
    if (const TutorialMissionCfg* mission = analytics ? MissionAt(order) : nullptr)
        analytics->OnMission_SideQuest_Start(mission->ID, order);
}

void TutorialMissionUserData::SetMissionComplete(int order) {
    auto* analytics = App::Find<ProgressAnalytics>();
    if (const TutorialMissionCfg* mission = analytics ? MissionAt(order) : nullptr)
        analytics->OnMission_SideQuest_Complete(mission->ID, order);
}

bool TutorialMissionUserData::NextMission() {
    // Reported before the order moves on, or the next mission would be named as the completed one.
    SetMissionComplete(CurrentMissionOrder);
    SetCurrentMissionOrder(CurrentMissionOrder + 1);
    // Progress left from the old mission would count towards the new one, and HasDone could be
    // true at once.
    SetActionProgress(0);
    const TutorialMissionCfg* mission = MissionAt(CurrentMissionOrder);
    // The order has already moved: after the last of 10 missions it stays at 11, and HasMission is
    // false from then on.
    if (!mission)
        return false;
    SetMissionStart(CurrentMissionOrder);
    MEventCentre::Broadcast(MEventType::OnTutorialMissionUpdateProgress,
                            OnTutorialMissionUpdateProgressArgs{mission->ID, 0, ToLong(mission->Value2)});
    SaveData();
    return true;
}

bool TutorialMissionUserData::HasDone() const {
    const TutorialMissionCfg* mission = MissionAt(CurrentMissionOrder);
    return mission && ActionProgress >= ToLong(mission->Value2);
}

bool TutorialMissionUserData::HasMission() const {
    return MissionAt(CurrentMissionOrder) != nullptr;
}

} // namespace quorin
