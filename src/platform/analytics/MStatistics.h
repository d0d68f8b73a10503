#pragma once

#include "platform/analytics/MStatisticsEnum.h"

#include <string>

/// Where the game reports the player's progress. Nothing here shows or fails.
namespace quorin::MStatistics {

/// Reports the first level and watches the member count. A restart drops every listener, so this runs
/// after each initialisation; calling it twice does no harm.
void Init();

/// Sent only when it is higher than every level sent before.
void OnLevel(MStatisticsEnum::TalkingDataLevel level);

void OnMission_Fresh_Start(MStatisticsEnum::Fresh step, bool onlySendOnce = false);
void OnMission_Fresh_Complete(MStatisticsEnum::Fresh step, bool onlySendOnce = false);

/// Each is sent once per save.
void OnMission_Main_Start(MStatisticsEnum::Main step);
void OnMission_Main_Complete(MStatisticsEnum::Main step);
/// Completes the main step that this best ladder rank has reached, and starts the next.
void OnBestLadderRank(int rank);

/// Tutorial missions are known by their order alone.
void OnMission_SideQuest_Start(const std::string& missionID, int missionOrder);
void OnMission_SideQuest_Complete(const std::string& missionID, int missionOrder);

/// Returns the request id to pass to `OnReward_Complete`.
std::string OnReward_Start(const std::string& adsName);
void OnReward_Complete(const std::string& orderID, const std::string& adsName, bool isComplete);

void OnClickNotification(int id);
void OnClaimNotification();
void OnEnterLadder();

} // namespace quorin::MStatistics
