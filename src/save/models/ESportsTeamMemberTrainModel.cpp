/*
 * Answers questions about team members in training and shortens their timers, looking the member
 * up afresh on each call and keeping no state of its own. A member carries three separate timers:
 * TrainInfo for the training itself, TrainCD and LevelUpInfo.
 */
#include "save/models/ESportsTeamMemberTrainModel.h"

#include "save/GameDataManager.h"
#include "save/records/esports/TeamMemberUserData.h"

namespace quorin {

namespace {

TeamMemberUserDataArgs* FindTeamMember(std::string_view id) {
    return GameDataManager::TeamMemberUserData().Find(id);
}

} // namespace

std::string ESportsTeamMemberTrainModel::GetUsingMemberID(ESportsAreaTypeEnum areaType) {
    if (areaType == ESportsAreaTypeEnum::Nil)
        return {};
    // Records store the area as the name of its enum value, so renaming a value would orphan the
    // trainings already saved under it. The first member that matches wins.
    const std::string areaName = EnumName(areaType);
    for (const TeamMemberUserDataArgs* member : GameDataManager::TeamMemberUserData().GetList()) {
        if (member->TrainInfo.trainTargetType == areaName)
            return member->ID;
    }
    return {};
}

void ESportsTeamMemberTrainModel::ReleaseTrainTime(ESportsAreaTypeEnum areaType, int time) {
    // The id becomes a view of a temporary string, which lives until the call returns. A free area
    // passes an empty id.
    ReleaseTrainTime(GetUsingMemberID(areaType), time);
}

void ESportsTeamMemberTrainModel::ReleaseTrainTime(std::string_view trainMemberID, int time) {
    if (auto* member = FindTeamMember(trainMemberID))
        member->TrainInfo.SetReleaseCD(time);
}

void ESportsTeamMemberTrainModel::ReleaseTrainCD(std::string_view trainMemberID, int time) {
    if (auto* member = FindTeamMember(trainMemberID))
        member->TrainCD.SetReleaseCD(time);
}

bool ESportsTeamMemberTrainModel::GetIfTraining(std::string_view id) {
    const auto* member = FindTeamMember(id);
    return member && member->TrainInfo.GetCDTimeRemain() > 0;
}

bool ESportsTeamMemberTrainModel::GetIfTrainCD(std::string_view id) {
    const auto* member = FindTeamMember(id);
    return member && member->TrainCD.GetCDTimeRemain() > 0;
}

bool ESportsTeamMemberTrainModel::GetIfLevelUpCD(std::string_view id) {
    const auto* member = FindTeamMember(id);
    return member && member->LevelUpInfo.GetCDTimeRemain() > 0;
}

bool ESportsTeamMemberTrainModel::GetIfAnyAwards(std::string_view id) {
    const auto* member = FindTeamMember(id);
    // Awards may be claimed only after the timer has run out, so a filled list alone is not
    // enough.
    return member && !GetIfTraining(id) && !member->TrainInfo.hasAwardsInAreaType.empty();
}

} // namespace quorin
