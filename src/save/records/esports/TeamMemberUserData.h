#pragma once

#include "core/enums/ESportsEnums.h"
#include "save/files/BaseUserData.h"
#include "save/time/IUserDataCD.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// The wait after a level-up.
class TeamMemberLevelUpInfo final : public IUserDataCD {
public:
    FIELDS(CompleteTimestamp, CDRecoverCycle)

    void SaveData() override;
};

/// The training under way.
class TeamMemberTrainInfo final : public IUserDataCD {
public:
    FIELDS_AS("completeTimestamp, trainTargetType, hasAwardsInAreaType", CompleteTimestamp, trainTargetType,
              hasAwardsInAreaType)

    void SaveData() override;

    /// The name of the area in use; empty when not training.
    std::string trainTargetType;
    /// The name of the area whose award waits; empty when none does.
    std::string hasAwardsInAreaType;
    /// For the screen's bar. It is not saved.
    std::int64_t lvMaxTime = 0;

private:
    bool StoresCycle() const override { return false; }
};

/// The rest after a training.
class TeamMemberTrainCD final : public IUserDataCD {
public:
    FIELDS_AS("completeTimestamp", CompleteTimestamp)

    void SaveData() override;

private:
    bool StoresCycle() const override { return false; }
};

struct TeamMemberUserDataArgs {
    FIELDS(ID, Level, Rank, TrainInfo, TrainCD, LevelUpInfo)

    std::string ID;
    int Level = 1;
    TeamMemberRankEnum Rank = TeamMemberRankEnum::TheHeroicBronze;
    TeamMemberTrainInfo TrainInfo;
    TeamMemberTrainCD TrainCD;
    TeamMemberLevelUpInfo LevelUpInfo;
};

class TeamMemberUserData final : public BaseUserData<TeamMemberUserData> {
public:
    void OnLoadFailAndNew() override;

    /// Does nothing for one who is in the team. The caller saves.
    void AddTeamMember(const std::string& id);
    TeamMemberUserDataArgs* Find(std::string_view teamMemberID);
    std::vector<TeamMemberUserDataArgs*> GetList();

private:
    FIELDS(AllTeamMembers_)

    std::deque<TeamMemberUserDataArgs> AllTeamMembers_;
};

} // namespace quorin
