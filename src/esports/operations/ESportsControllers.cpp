/*
 * Ends the waits of a member on his record, and tells whether an area ID is among the defaults in
 * the game settings. Nothing is kept between calls; the record is looked up by ID each time.
 */
#include "esports/operations/ESportsControllers.h"

#include "config/settings/GameSettings.h"
#include "economy/CenterMessages.h"
#include "save/GameDataManager.h"
#include "save/records/esports/TeamMemberUserData.h"

#include <algorithm>

namespace quorin {

void ESportsTeamMemberTrainController::SetClearLevelUpCD(std::string_view memberID) {
    TeamMemberUserDataArgs* member = GameDataManager::TeamMemberUserData().Find(memberID);
    // An unknown ID changes nothing and shows no message.
    if (!member)
        return;
    member->LevelUpInfo.SetClearnCD();
    TellPlayer("Msg_CleanLvupCD");
}

void ESportsTeamMemberTrainController::SetClearTrainCD(std::string_view memberID) {
    // Unlike the level-up wait, this one ends without telling the player.
    if (TeamMemberUserDataArgs* member = GameDataManager::TeamMemberUserData().Find(memberID))
        member->TrainCD.SetClearnCD();
}

bool ESportsAreaController::GetIsDefaultArea(std::string_view areaID) {
    const auto& defaults = GameDataManager::GameSetting().DefaultESportsAreaIDs;
    return std::ranges::find(defaults, areaID) != defaults.end();
}

} // namespace quorin
