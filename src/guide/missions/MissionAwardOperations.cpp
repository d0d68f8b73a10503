/*
 * Checks a claim against the saved state, pays the awards of the table row and saves. The
 * achievement and daily claims share one path: refuse, set the claimed flag, broadcast, pay, save.
 * The tutorial claim has no flag and relies on the chain's position instead; it also reports
 * funnel steps and puts the observer on the next mission.
 */
#include "guide/missions/MissionAwardOperations.h"

#include "config/missions/AchievementCfgs.h"
#include "config/missions/DailyMissionCfgs.h"
#include "config/missions/TutorialMissionCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "economy/CenterMessages.h"
#include "economy/rules/AwardHelper.h"
#include "guide/missions/MissionHolders.h"
#include "guide/observers/GameObserverManager.h"
#include "platform/analytics/MStatistics.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/progress/AchievementUserData.h"
#include "save/records/progress/TutorialMissionUserData.h"

#include <algorithm>
#include <array>

namespace quorin {

namespace {

/// A mission of the chain that is also a step of the first hour's funnel.
struct FunnelMission {
    int order;
    MStatisticsEnum::TalkingDataLevel level;
    MStatisticsEnum::Fresh step;
};

// Reports the step of this order as completed and the one after it as started. Order 2 completes
// its own step and starts that of order 6. Order 7 is the last entry and starts nothing, and order
// 3 is not in the table and reports nothing.
void ReportFunnelMission(int order) {
    using Level = MStatisticsEnum::TalkingDataLevel;
    using Step = MStatisticsEnum::Fresh;
    // Must stay in the order of the chain, since the entry after the reached one is taken as the
    // next step.
    static constexpr std::array kFunnel{
        FunnelMission{1, Level::完成引导任务序号1, Step::完成引导任务序号1},
        FunnelMission{2, Level::完成引导任务序号2, Step::完成引导任务序号2},
        FunnelMission{6, Level::完成引导任务序号6, Step::完成引导任务序号6},
        FunnelMission{7, Level::完成引导任务序号7, Step::完成引导任务序号7},
    };
    const auto reached = std::ranges::find(kFunnel, order, &FunnelMission::order);
    if (reached == kFunnel.end())
        return;
    MStatistics::OnLevel(reached->level);
    MStatistics::OnMission_Fresh_Complete(reached->step);
    if (const auto next = std::next(reached); next != kFunnel.end())
        MStatistics::OnMission_Fresh_Start(next->step);
}

} // namespace

bool GetAchievementAwardsOperation::ClaimAwards() {
    const AchievementDataGroup data(m_AchievementID);
    // IsEnable is asked first, so that the record is not read for a group that is not enabled.
    if (!data.IsEnable() || !data.userDataArgs->CheckProgress() || data.userDataArgs->HasClaimAward)
        return false;
    // Set before the broadcast and the payment, so that a listener which reads the record, or
    // tries to claim again, finds it claimed.
    data.userDataArgs->HasClaimAward = true;
    MEventCentre::Broadcast(MEventType::OnAchievementClaimAward,
                            OnAchievementClaimAwardArgs{m_AchievementID});
    AwardHelper::GetAwardsByConfig(data.config->Awards);
    // The message names only the first award, and the check for an empty list keeps front() valid.
    if (showMessage && !data.config->Awards.empty())
        TellPlayer(AwardHelper::ConvertToString(data.config->Awards.front()));
    data.userData->SaveData();
    return true;
}

bool GetDailyMissionAwardOperation::ClaimAwards() {
    DailyUserData& daily = GameDataManager::DailyUserData();
    DailyMissionUserDatasArgs* mission = daily.DailyMission_.FindMission(m_MissionID);
    const DailyMissionCfg* row = GameDataManager::DailyMissionCfgs().FindConfig(m_MissionID);
    if (!mission || !row || !mission->CheckProgress()) {
        TellPlayer("Msg_Mission_NotComplete");
        return false;
    }
    if (mission->HasClaimAward) {
        TellPlayer("Msg_Mission_HasComplete");
        return false;
    }
    mission->HasClaimAward = true;
    // This is the event that CompleteDailyMission goals count.
    MEventCentre::Broadcast(MEventType::OnMissionClaimAward, OnMissionClaimAwardArgs{m_MissionID});
    AwardHelper::GetAwardsByConfig(row->Awards);
    // The lambda joins the two texts: an icon text A and a count of 50 give "A x50".
    TellPlayer(AwardHelper::GetAwardsString(
        ToGoods(row->Awards), "\n", [](const auto& icon, const auto& count) { return icon + " x" + count; }));
    daily.SaveData();
    return true;
}

bool GetTutorialMissionAwardsOperation::ClaimAwards() {
    TutorialMissionUserData& chain = GameDataManager::TutorialMissionUserData();
    const TutorialMissionCfg* mission =
        GameDataManager::TutorialMissionCfgs().GetMissionByOrder(chain.CurrentMissionOrder);
    // Once the chain has moved on, the old id no longer matches the current mission, so a repeated
    // claim is refused here. An order without a row is refused too.
    if (!mission || mission->ID != m_MissionID || !chain.HasDone())
        return false;
    ReportFunnelMission(mission->Order);
    AwardHelper::GetAwardsByConfig(mission->Awards);
    TellPlayer(AwardHelper::ConvertToMsgListByConfig(mission->Awards));
    // ObserveCurrentMission reads the chain's current order, so it has to come after NextMission.
    if (chain.NextMission())
        GameObserverManager::TutorialMission().ObserveCurrentMission();
    chain.SaveData();
    return true;
}

} // namespace quorin
