/*
 * Turns game events into analytics reports and hands them to MStatisticsHelper. Steps go through
 * Report, which builds the id to send and, for once-only steps, asks RaiseFlag to record a key in
 * the saved TempUserData. Member counts and ladder ranks share ReportProgress, which picks the
 * steps to report from a table of thresholds. Side quests, rewards and notifications bypass the
 * flags, so repeated calls are not filtered here.
 */
#include "platform/analytics/MStatistics.h"

#include "core/events/MEventCentre.h"
#include "platform/analytics/MStatisticsHelper.h"
#include "save/GameDataManager.h"
#include "save/records/profile/TempUserData.h"

#include <algorithm>
#include <array>

namespace quorin::MStatistics {
namespace {

using MStatisticsEnum::Fresh;
using MStatisticsEnum::Main;

constexpr int kSideQuestBase = 1000;

/// The beginning or the completion of a step.
struct Edge {
    // Joined to the step's name to make the saved key, so the two edges of one step are remembered
    // separately. With another text, steps already reported would count as new.
    const char* flagSuffix;
    void (*send)(const std::string& missionID);
};

constexpr Edge kStart{"Start", &MStatisticsHelper::TD_Mission_Begin};
constexpr Edge kComplete{"Complete", &MStatisticsHelper::TD_Mission_Complete};

template <class Step>
struct Milestone {
    std::int64_t threshold;
    Step step;
};

// Both tables must run from the easiest threshold to the hardest, because ReportProgress stops at
// the first one not reached.
constexpr std::array<Milestone<Fresh>, 4> kMemberMilestones{{{150, Fresh::会员达到150},
                                                             {200, Fresh::会员达到200},
                                                             {250, Fresh::会员达到250},
                                                             {300, Fresh::会员达到300}}};

constexpr std::array<Milestone<Main>, 7> kRankMilestones{{{40'000, Main::天梯赛排名进入前40000},
                                                          {20'000, Main::天梯赛排名进入前20000},
                                                          {10'000, Main::天梯赛排名进入前10000},
                                                          {5'000, Main::天梯赛排名进入前5000},
                                                          {2'000, Main::天梯赛排名进入前2000},
                                                          {100, Main::天梯赛排名进入前100},
                                                          {10, Main::天梯赛排名进入前10}}};

/// True only the first time that this save sees the key.
bool RaiseFlag(const std::string& key) {
    TempUserData& flags = GameDataManager::TempUserData();
    if (!flags.Get(key).empty())
        return false;
    // The flag is set before the caller sends, so the report counts as made whatever becomes of
    // it.
    flags.Set(key, "1");
    return true;
}

void Report(Fresh step, const Edge& edge, bool onlySendOnce = true) {
    const std::string id = "新手引导_" + EnumName(step);
    // With onlySendOnce false the flag is neither read nor set, so a later once-only call for the
    // same step still sends.
    if (!onlySendOnce || RaiseFlag(id + edge.flagSuffix))
        edge.send(id);
}

void Report(Main step, const Edge& edge) {
    // The key leaves out the prefix that is sent: starting 漫画 stores 漫画Start and sends 主线任务_漫画.
    if (RaiseFlag(EnumName(step) + edge.flagSuffix))
        edge.send("主线任务_" + EnumName(step));
}

/// Completes the last milestone reached and starts the one after it. Any that were jumped over stay unsent.
void ReportProgress(const auto& milestones, auto isReached) {
    // With 230 members, 150 and 200 are reached and next is 250: the step for 200 completes and
    // the one for 250 starts.
    const auto next =
        std::ranges::find_if_not(milestones, [&](const auto& each) { return isReached(each.threshold); });
    // Nothing is reached yet, and std::prev below needs an element before next.
    if (next == milestones.begin())
        return;
    Report(std::prev(next)->step, kComplete);
    if (next != milestones.end())
        Report(next->step, kStart);
}

void OnItemCountChanged(const OnBagGoodsItemCountChangedArgs& change) {
    if (change.goodsID == "goods_vip")
        ReportProgress(kMemberMilestones,
                       [&](std::int64_t members) { return change.currentCount >= members; });
}

std::string SideQuestId(int missionOrder) {
    // Order 7 gives 支线任务_1007.
    return Format("支线任务_{0}", kSideQuestBase + missionOrder);
}

} // namespace

void Init() {
    OnLevel(MStatisticsEnum::TalkingDataLevel::进入游戏);
    const Callback<const OnBagGoodsItemCountChangedArgs&> listener = &OnItemCountChanged;
    // Removing first leaves a single registration when Init runs again; with two, one change would
    // be handled twice.
    MEventCentre::RemoveListener(MEventType::OnBagGoodsItemCountChanged, listener);
    MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChanged, listener);
}

void OnLevel(MStatisticsEnum::TalkingDataLevel level) {
    MStatisticsHelper::TD_Level(static_cast<int>(level));
}

void OnMission_Fresh_Start(Fresh step, bool onlySendOnce) {
    Report(step, kStart, onlySendOnce);
}

void OnMission_Fresh_Complete(Fresh step, bool onlySendOnce) {
    Report(step, kComplete, onlySendOnce);
}

void OnMission_Main_Start(Main step) {
    Report(step, kStart);
}

void OnMission_Main_Complete(Main step) {
    Report(step, kComplete);
}

void OnBestLadderRank(int rank) {
    // A rank of 0 or less would pass every threshold and complete the top-10 step. Rank 1500
    // completes the step for 2000 and starts the one for 100.
    if (rank > 0)
        ReportProgress(kRankMilestones, [rank](std::int64_t worstRank) { return rank <= worstRank; });
}

void OnMission_SideQuest_Start(const std::string&, int missionOrder) {
    kStart.send(SideQuestId(missionOrder));
}

void OnMission_SideQuest_Complete(const std::string&, int missionOrder) {
    kComplete.send(SideQuestId(missionOrder));
}

std::string OnReward_Start(const std::string& adsName) {
    MStatisticsHelper::TD_Event("看广告得奖励", "触发方式", adsName);
    return MStatisticsHelper::TD_ChargeRequest();
}

void OnReward_Complete(const std::string& orderID, const std::string& adsName, bool isComplete) {
    if (isComplete)
        MStatisticsHelper::TD_ChargeSuccess(orderID, adsName);
}

void OnClickNotification(int id) {
    MStatisticsHelper::TD_Event("通过通知进入游戏", "通知归因", id);
}

void OnClaimNotification() {
    MStatisticsHelper::TD_Event("开启通知", "通知", "1");
}

void OnEnterLadder() {
    MStatisticsHelper::TD_Event("天梯赛赛事", "比赛次数", "进行一场天梯赛");
}

} // namespace quorin::MStatistics
