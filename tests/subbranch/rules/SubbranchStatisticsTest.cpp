#include "platform/analytics/MStatistics.h"
#include "standins/StandIns.h"
#include "standins/native/AnalyticsRecorder.h"
#include "subbranch/rules/Subbranch.h"
#include "support/AppTest.h"

#include <string>
#include <vector>

namespace quorin {
namespace {

class SubbranchStatisticsTest : public AppTest {
protected:
    using Ids = std::vector<std::string>;

    SubbranchStatisticsTest() { InstallStandIns(); }

    /// The ids sent since the last call.
    static Ids TakeSent() { return App::Get<AnalyticsRecorder>().TakeIds(); }
};

// Each step of the chain, from its opening to the last flagship, closes the last main mission and opens
// the next; the last flagship closes its own as well, and a step is told once.
TEST_F(SubbranchStatisticsTest, EachStepOfTheChainClosesTheLastMissionAndOpensTheNext) {
    const std::string start = "任务开始_主线任务_";
    const std::string done = "任务完成_主线任务_";
    const struct {
        int step;
        Ids sent;
    } cases[] = {
        {0, {}},
        {1, {start + "进入分店"}},
        {2, {done + "进入分店", start + "开启成都旗舰店"}},
        {3, {done + "开启成都旗舰店", start + "开启西安旗舰店"}},
        {4, {done + "开启西安旗舰店", start + "武汉旗舰店开启"}},
        {5, {done + "武汉旗舰店开启", start + "深圳旗舰店开启"}},
        {6, {done + "深圳旗舰店开启", start + "广州旗舰店开启"}},
        {7, {done + "广州旗舰店开启", start + "上海旗舰店开启"}},
        {8, {done + "上海旗舰店开启", start + "北京旗舰店开启", done + "北京旗舰店开启"}},
        {9, {}},
        {-1, {}},
        {2, {}},
    };
    for (const auto& [step, sent] : cases) {
        Subbranch::Statistics(step);
        EXPECT_EQ(TakeSent(), sent) << "step " << step;
    }
}

} // namespace
} // namespace quorin
