#include "platform/analytics/MStatistics.h"

#include "core/events/MEventCentre.h"
#include "platform/analytics/AnalyzeInit.h"
#include "save/GameDataManager.h"
#include "save/records/profile/TempUserData.h"
#include "standins/StandIns.h"
#include "standins/native/AnalyticsRecorder.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

using namespace MStatisticsEnum;

class MStatisticsTest : public AppTest {
protected:
    using Ids = std::vector<std::string>;

    MStatisticsTest() { InstallStandIns(); }

    /// The ids sent since the last call.
    static Ids TakeSent() { return App::Get<AnalyticsRecorder>().TakeIds(); }

    static void SetCount(const char* goodsID, std::int64_t count) {
        MEventCentre::Broadcast(MEventType::OnBagGoodsItemCountChanged,
                                OnBagGoodsItemCountChangedArgs{goodsID, 0, count});
    }
};

TEST_F(MStatisticsTest, OnceOnlyStepsAreRememberedInTheSave) {
    for (int i = 0; i < 2; ++i) {
        MStatistics::OnMission_Main_Start(Main::漫画);
        MStatistics::OnMission_Fresh_Complete(Fresh::捡钱, true);
    }
    // The flag decides: with true the step is sent once, with false it is sent again although it
    // is already remembered.
    MStatistics::OnMission_Fresh_Complete(Fresh::捡钱, false);
    MStatistics::OnMission_SideQuest_Start("", 1);
    EXPECT_EQ(TakeSent(), (Ids{"任务开始_主线任务_漫画", "任务完成_新手引导_捡钱", "任务完成_新手引导_捡钱",
                               "任务开始_支线任务_1001"}));
    for (const char* flag : {"漫画Start", "新手引导_捡钱Complete"})
        EXPECT_EQ(GameDataManager::TempUserData().Get(flag), "1");
}

TEST_F(MStatisticsTest, ALevelIsSentOnlyAboveAllEarlierOnesOfThisDevice) {
    MStatistics::OnLevel(TalkingDataLevel::完成引导任务序号6);
    MStatistics::OnLevel(TalkingDataLevel::完成引导任务序号1);
    // If a damaged value counted as zero, the next call would send level 7 a second time. Nothing
    // is sent, and the value ends up as 7 again.
    GameDataManager::TempUserData().Set("TD_LevelCache", "damaged");
    MStatistics::OnLevel(TalkingDataLevel::完成引导任务序号6);
    EXPECT_EQ(App::Get<AnalyticsRecorder>().Events(),
              (std::deque<AnalyticsRecorder::Event>{{"等级", {{"Level", "7"}}}}));
    EXPECT_EQ(GameDataManager::TempUserData().Get("TD_LevelCache"), "7");
}

TEST_F(MStatisticsTest, MemberStepsAreHeardAgainAfterARestart) {
    MStatistics::Init();
    MStatistics::Init();
    SetCount("goods_gold", 200);
    // 149 is one short; 150 completes its step and starts the one for 200. The double Init must
    // not send either twice.
    SetCount("goods_vip", 149);
    SetCount("goods_vip", 150);
    EXPECT_EQ(TakeSent(), (Ids{"等级", "任务完成_新手引导_会员达到150", "任务开始_新手引导_会员达到200"}));

    // Drops the listeners, so Init has to attach them anew even though it ran before. The jump to
    // 320 then reports only the step for 300.
    MEventCentre::RemoveAll();
    MStatistics::Init();
    SetCount("goods_vip", 320);
    EXPECT_EQ(TakeSent(), (Ids{"任务完成_新手引导_会员达到300"}));
}

TEST_F(MStatisticsTest, ALadderRankCompletesItsBandAndStartsTheNext) {
    // 0 and 40,001 send nothing. 101 completes the top 2000 and starts the top 100; 10 completes
    // the top 10, with no further band to start.
    for (const int rank : {0, 40'001, 101, 10})
        MStatistics::OnBestLadderRank(rank);
    EXPECT_EQ(TakeSent(),
              (Ids{"任务完成_主线任务_天梯赛排名进入前2000", "任务开始_主线任务_天梯赛排名进入前100",
                   "任务完成_主线任务_天梯赛排名进入前10"}));
}

TEST_F(MStatisticsTest, TheSdkWaitsForTheRealNameCheck) {
    AnalyzeInit::Init(false);
    EXPECT_EQ(App::Get<AnalyticsRecorder>().Channel(), "");
    AnalyzeInit::Init(true);
    EXPECT_EQ(App::Get<AnalyticsRecorder>().Channel(), "MMY");
}

} // namespace
} // namespace quorin
