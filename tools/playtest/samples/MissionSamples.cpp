/*
 * Defines a sample of the daily missions in mixed states and one of an event poster. The mission
 * sample drives progress through the missions' observer and sets the claim in the record itself.
 */
#include "playtest/GameDriver.h"
#include "playtest/ScreenSample.h"

#include "config/missions/DailyMissionCfgs.h"
#include "guide/missions/MissionObsevers.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "ui/popups/PopManager.h"
#include "ui/root/UIManager.h"

namespace quorin {
namespace {

/// One mission claimed, one ready, and the others halfway.
const ScreenSample kMissionsSample("Pop_Mission", [](GameDriver&) {
    const auto missions = GameDataManager::DailyUserData().DailyMission_.GetMissions();
    for (const DailyMissionUserDatasArgs* mission : missions) {
        const DailyMissionCfg& row = *GameDataManager::DailyMissionCfgs().FindConfig(mission->ID);
        // Missions are compared by pointer with the second and third of the list, so the list must
        // hold at least three.
        const bool isDone = mission == missions[1] || mission == missions[2];
        // With a goal of 10, the two finished missions get 10 and the others 5.
        DailyMissionObseverSimple(row).SetProgress(isDone ? row.ActionValue : row.ActionValue / 2);
    }
    // Claimed after its progress is full, which leaves missions[2] as the one that is ready.
    missions[1]->HasClaimAward = true;
    PopManager::Instance().Open(PopName::Pop_Mission);
});

const ScreenSample kPosterSample("Pop_PopupEvent",
                                 [](GameDriver&) { UIManager::ShowPopupEvent("poster_1003"); });

} // namespace
} // namespace quorin
