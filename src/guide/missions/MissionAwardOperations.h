#pragma once

#include "economy/operations/GetGoodsAwardsOperation.h"

#include <string>

namespace quorin {

// Each pays a finished mission out once, tells the player and saves. A refused claim changes nothing.

class GetAchievementAwardsOperation final : public IGetAwardsOperation {
public:
    explicit GetAchievementAwardsOperation(std::string achievementID)
        : m_AchievementID(std::move(achievementID)) {}

    bool ClaimAwards() override;

    bool showMessage = true;

private:
    std::string m_AchievementID;
};

/// Tells the player why it refuses. A mission that is not one of today's counts as unfinished.
class GetDailyMissionAwardOperation final : public IGetAwardsOperation {
public:
    explicit GetDailyMissionAwardOperation(std::string missionID) : m_MissionID(std::move(missionID)) {}

    bool ClaimAwards() override;

private:
    std::string m_MissionID;
};

/// Also moves the chain on. Only its current mission can be claimed.
class GetTutorialMissionAwardsOperation final : public IGetAwardsOperation {
public:
    explicit GetTutorialMissionAwardsOperation(std::string missionID) : m_MissionID(std::move(missionID)) {}

    bool ClaimAwards() override;

private:
    std::string m_MissionID;
};

} // namespace quorin
