/*
 * Drives the SDK test screen through the developer panel, pressing buttons by their menu path, and
 * reads the outcome from the log or from the screen's static text. The fixture turns on the
 * developer build, enters the game and opens the screen, so each test starts with its buttons at
 * hand.
 */
#include "core/language/ToLanguage.h"
#include "core/native/NativeMessages.h"
#include "devtools/DeveloperBuild.h"
#include "devtools/panel/DevGUIRenderer.h"
#include "devtools/sdktest/SdkTest.h"
#include "platform/ads/AdManager.h"
#include "standins/native/AdNetworkStandIn.h"
#include "support/GameTest.h"

namespace quorin {
namespace {

using Develope::DevGUIRenderer;
using SdkTest = M_SDK::Test;

class TestScreensTest : public GameTest {
protected:
    // Done in the constructor because the settings must be in place before GameTest::SetUp runs.
    TestScreensTest() { SetDeveloperBuild(Options().game.settings); }
    void SetUp() override {
        GameTest::SetUp();
        Play("enter");
        // m_Text is static and would otherwise still hold what an earlier test in the same process
        // wrote.
        SdkTest::m_Text.clear();
        ASSERT_TRUE(DevGUIRenderer::Instance().Press("测试/SDK测试/开始测试"));
    }
};

TEST_F(TestScreensTest, TheRewardTestReportsARewardOnlyWhenTheVideoEarnedIt) {
    struct Case {
        AdNetworkStandIn::Supply supply;
        bool watched;
        int rewards;
        int refusals;
    };
    const std::string reward = ToLanguage("服务器配置广告->发放了奖励");
    const std::string refusal = ToLanguage("服务器配置广告->未发放奖励");
    // The log is not emptied between the cases, so the counts are running totals: the second case
    // still reads the first one's reward, 1, and adds a refusal. Swapping the cases would break
    // the numbers.
    for (const Case& c : {Case{AdNetworkStandIn::Supply::Plenty, true, 1, 0},
                          Case{AdNetworkStandIn::Supply::Broken, false, 1, 1}}) {
        App::Get<AdNetworkStandIn>().SetSupply(c.supply);
        Allow("回调结果==false");
        // The game's own reward requests hear every close, and this video was none of theirs.
        Allow("回调参数为空");
        ASSERT_TRUE(DevGUIRenderer::Instance().Press("测试/SDK测试/激励视频"));
        if (c.watched) {
            Until("HouseAdvert/Skip");
            Gone("HouseAdvert/Footer");
        }
        Wait(7);
        EXPECT_EQ(m_Log->Count(reward), c.rewards);
        EXPECT_EQ(m_Log->Count(refusal), c.refusals);
    }
}

TEST_F(TestScreensTest, TheTrackingButtonsCountLevelsAndIgnoreUnknownReports) {
    // The level is static too, so the test compares with its starting value instead of a fixed
    // number.
    const int level = SdkTest::level;
    ASSERT_TRUE(DevGUIRenderer::Instance().Press("测试/SDK测试/升级事件"));
    ASSERT_TRUE(DevGUIRenderer::Instance().Press("测试/SDK测试/升级事件"));
    EXPECT_EQ(SdkTest::level, level + 2);
    for (const int report : {-1, 0, 13, 14})
        SdkTest::Btn_GDTActionTrack(report);
    ASSERT_TRUE(DevGUIRenderer::Instance().Press("测试/SDK测试/隐藏横幅广告"));
    EXPECT_EQ(SdkTest::m_Text, ToLanguage("隐藏底部广告"));
}

TEST_F(TestScreensTest, ATappedNotificationShowsItsIdOnTheScreen) {
    App::Get<NativeMessages>().Post("LocalNotification", "OnClick", "1003");
    Step();
    EXPECT_EQ(SdkTest::m_Text, ToLanguage("这是点击通知的ID:") + "1003");
    EXPECT_EQ(m_Log->Count("OnNotificationClick======================:1003"), 1);
}

} // namespace
} // namespace quorin
