/*
 * Checks how the game tells its channel and platform, and what the device layer does with them. A
 * recording bridge takes the place of the native side, so tests can see which calls were made and
 * with what arguments. Messages from the native side are posted by hand and arrive in a later
 * frame.
 */
#include "core/device/AndroidJavaClassMgr.h"
#include "core/device/ChannelID.h"
#include "core/device/DevelopeGameSettings.h"
#include "core/device/MSDK.h"
#include "core/native/NativeBridge.h"
#include "core/native/NativeMessages.h"
#include "core/net/NetworkTransport.h"
#include "core/screen/ScreenAdaptCtrl.h"
#include "core/tools/PlayerIdentity.h"
#include "core/tools/Tools.h"
#include "engine/data/Settings.h"
#include "engine/host/Device.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

class PlatformTest : public AppTest {
protected:
    struct Bridge : NativeBridge {
        // Answers each call with the same package name, whatever the method; the channel test
        // relies on the "vivo" in it.
        NativeResult Call(std::string_view, std::string_view method,
                          const NativeArguments& arguments) override {
            calls.emplace_back(method, arguments);
            return {"com.morvane.quorin.vivo"};
        }
        std::vector<std::pair<std::string, NativeArguments>> calls;
    };

    PlatformTest() { App::Provide<NativeBridge>(m_Bridge); }

    std::shared_ptr<Bridge> m_Bridge = std::make_shared<Bridge>();
};

TEST_F(PlatformTest, TheFirstMarkInAPackageNameDecidesTheChannel) {
    // Order and letter case matter. "com.minicafe.tt" has a mark inside "minicafe" that wins over
    // its "tt", while "com.cafe.tt" goes by "tt". "TapTap" counts, but the lower-case "com.taptap"
    // matches nothing and falls to C_Other.
    const std::pair<const char*, ChannelID> cases[] = {
        {"com.cafe.nearme.gamecenter", ChannelID::C_OPPO},
        {"com.cafe.HuaWei", ChannelID::C_HuaWei},
        {"com.minicafe.tt", ChannelID::C_MI},
        {"com.cafe.tt", ChannelID::C_TapTap},
        {"TapTap", ChannelID::C_TapTap},
        {"com.taptap", ChannelID::C_Other},
        {"&ios&", ChannelID::C_IOS},
        {"com.cafe.gg10", ChannelID::C_GooglePlay},
    };
    for (const auto& [source, channel] : cases)
        EXPECT_EQ(DetectChannel(source), channel) << source;
}

TEST_F(PlatformTest, TheShippedChannelGoesByThePackageAndAnEmptyOneIsGooglePlay) {
    EXPECT_EQ(Tools::ChannelName(), "MMY");
    EXPECT_EQ(Tools::GetChannelStr(), "C_VIVO");

    RenewApp();
    App::Get<Settings>().Set("channel", "");
    EXPECT_TRUE(Tools::IsGooglePlayOrIOS());
}

TEST_F(PlatformTest, OffAndroidTheBridgeIsNeverCalled) {
    // On this platform the queries return fixed answers, and the empty recorder proves that none
    // of them went through the bridge.
    App::Get<Settings>().Set("platform", "IOS");
    const auto& android = AndroidJavaClassMgr::Instance();
    android.ShowLoading("", "");
    EXPECT_EQ(android.GetFreeSpace(), "100");
    EXPECT_TRUE(android.IsMessageNotificationServiceOpen());
    EXPECT_EQ(android.GetPackageName(), "");
    EXPECT_TRUE(m_Bridge->calls.empty());
}

TEST_F(PlatformTest, DeveloperSwitchesActOnlyInADeveloperBuild) {
    for (const int db : {0, 1, 500}) {
        RenewApp();
        App::Get<Settings>().Set("build.db", db);
        // The switch is set in all three builds; InEffect() is what hides it unless db is 500.
        DevelopeGameSettings::Instance()._stickGodMode = true;
        EXPECT_EQ(DevelopeGameSettings::InEffect()._stickGodMode, db == 500);
    }
}

TEST_F(PlatformTest, TheOfflineAlertShowsOnceAndItsButtonQuits) {
    struct NoNetwork : NetworkTransport {
        bool IsReachable() const override { return false; }
        std::unique_ptr<NetworkExchange> Send(HttpRequest) override { return nullptr; }
        std::unique_ptr<NetworkExchange> SendDatagram(DatagramRequest) override { return nullptr; }
    };
    // Provided before the first use of MSDK, so its checks meet this transport from the start.
    App::Provide<NetworkTransport>(std::make_shared<NoNetwork>());
    App::Get<Device>().SetLanguage(LanguageOfLocale("ko_KR.UTF-8"));
    MSDK& sdk = MSDK::Instance();
    // Long enough for a check to have run, had it not been waiting for StartNetWorkCheck.
    RunSeconds(4);
    EXPECT_TRUE(m_Bridge->calls.empty());

    sdk.StartNetWorkCheck = true;
    RunSeconds(10);
    // One call after ten seconds offline: the alert is not repeated while the network stays away.
    ASSERT_EQ(m_Bridge->calls.size(), 1u);
    EXPECT_EQ(m_Bridge->calls[0].second.at(0), "Network error");

    // Imitates the native side reporting a pressed button.
    App::Get<NativeMessages>().Post("M_SDK", "AlertCallBack", "1");
    RunFrames(2);
    EXPECT_TRUE(App::Get<Device>().IsQuitRequested());
}

TEST_F(PlatformTest, PlayTimeIsCountedOnceItHasBeenPlayed) {
    struct Identity : PlayerIdentity {
        int GameTotalTime() const override { return seconds; }
        void AddTotalTime(int added) override { seconds += added; }
        int seconds = 0;
    };
    const auto identity = std::make_shared<Identity>();
    App::Provide<PlayerIdentity>(identity);
    // Called for its effect: creating the instance starts the counting, so the identity has to be
    // provided first.
    MSDK::Instance();
    // Seconds played, and the seconds counted by then: five at a time, each once it has passed.
    const std::pair<double, int> cases[] = {{0, 0}, {4.5, 0}, {5.5, 5}, {9.5, 5}, {10.5, 10}};
    double played = 0;
    for (const auto& [seconds, counted] : cases) {
        // The table holds total times, so each round runs just the difference: from 4.5 to 5.5 it
        // is one second.
        RunSeconds(seconds - played);
        played = seconds;
        EXPECT_EQ(identity->seconds, counted) << seconds << " s played";
    }
}

TEST(ScreenAdaptTest, OnlyAWiderScreenScalesTheFullScreenLayout) {
    // The phone's width is 1080 / 2340 = 0.46 of its height, and its layout keeps the reference
    // size. The pad's is 1536 / 2048 = 0.75, wider than the reference, and x is stretched by about
    // a third.
    const auto phone = ScreenAdaptCtrl::Facts::Measure({1080, 2340}, kReferenceSize);
    EXPECT_TRUE(phone.IsNotch() && !phone.IsPad);
    EXPECT_EQ(phone.FullScreenSize, kReferenceSize);

    const auto pad = ScreenAdaptCtrl::Facts::Measure({1536, 2048}, kReferenceSize);
    EXPECT_TRUE(pad.IsPad);
    EXPECT_NEAR(pad.FullScreenScale.x, 1.3336, 0.001);
}

} // namespace
} // namespace quorin
