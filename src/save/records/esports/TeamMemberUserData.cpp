/*
 * Holds the team as a list of members found by id, and gives a new record its first five. The
 * waits inside a member have no storage of their own, so each saves the whole team.
 */
#include "save/records/esports/TeamMemberUserData.h"

#include "core/math/Collections.h"
#include "save/GameDataManager.h"
#include "save/records/RecordItems.h"

namespace quorin {

void TeamMemberLevelUpInfo::SaveData() {
    GameDataManager::TeamMemberUserData().SaveData();
}

void TeamMemberTrainInfo::SaveData() {
    GameDataManager::TeamMemberUserData().SaveData();
}

void TeamMemberTrainCD::SaveData() {
    GameDataManager::TeamMemberUserData().SaveData();
}

void TeamMemberUserData::OnLoadFailAndNew() {
    for (const int number : {1001, 1002, 1003, 1004, 1005})
        AddTeamMember(Format("esports_teamMember_{0}", number));
}

void TeamMemberUserData::AddTeamMember(const std::string& id) {
    // Keeps ids unique, as Find returns only the first match. Adding at the end of a deque leaves
    // pointers to earlier members valid.
    if (!Find(id))
        AllTeamMembers_.emplace_back().ID = id;
}

TeamMemberUserDataArgs* TeamMemberUserData::Find(std::string_view teamMemberID) {
    return FindItem(AllTeamMembers_, &TeamMemberUserDataArgs::ID, teamMemberID);
}

std::vector<TeamMemberUserDataArgs*> TeamMemberUserData::GetList() {
    // These point into the record itself, so changes made through them change the team.
    return Select(AllTeamMembers_, [](TeamMemberUserDataArgs& member) { return &member; });
}

} // namespace quorin
