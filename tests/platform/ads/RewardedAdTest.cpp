#include "core/language/ToLanguage.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/native/NativeMessages.h"
#include "core/timers/TimerManager.h"
#include "economy/CenterMessages.h"
#include "engine/host/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameClock.h"
#include "platform/ads/AdManager.h"
#include "platform/ads/AdsPlayManager.h"
#include "playtest/PlayFailure.h"
#include "save/GameDataManager.h"
#include "save/records/profile/TempUserData.h"
#include "standins/native/AdNetworkStandIn.h"
#include "standins/native/AnalyticsRecorder.h"
#include "support/GameTest.h"

namespace quorin {
namespace {

class RewardedAdTest : public GameTest, public Object {
protected:
    struct Messages final : CenterMessages {
        void ShowMessageCenter(const std::string& text) override { shown.push_back(text); }

        std::vector<std::string> shown;
    };

    void SetUp() override {
        GameTest::SetUp();
        LoadGame();
        // Provided after loading, so nothing done while loading can put another message display in
        // its place.
        App::Provide<CenterMessages>(m_Messages);
    }

    AdsRewardPlayResult Ask() {
        return AdsPlayManager::Reward().Play({this, [this] { ++m_Grants; }}, "双倍");
    }

    void WatchToTheEnd() {
        // Skip must be seen first: before the advert opens the footer is missing too, and would
        // count as gone. The last 0.1 seconds leave frames for the grant to arrive.
        Until("HouseAdvert/Skip");
        Gone("HouseAdvert/Footer");
        Wait(0.1);
    }

    int m_Grants = 0;
    std::shared_ptr<Messages> m_Messages = std::make_shared<Messages>();
};

TEST_F(RewardedAdTest, AWatchedAdvertGrantsOnceAndHoldsTheGameMeanwhile) {
    const double gameTime = FrameClock::Instance().Time();
    ASSERT_EQ(Ask(), AdsRewardPlayResult::Suc);
    // Neither the tap nor the back key may reach the game under the advert; without one, the back
    // key opens the quit dialog.
    Tap(Vec2(320, 600));
    Send({.kind = InputEvent::Kind::BackKey});
    Wait(4);
    EXPECT_EQ(m_Grants, 0);
    EXPECT_EQ(FrameClock::Instance().Time(), gameTime);
    EXPECT_FALSE(FindTapPoint("SystemDialog/Dimmer"));

    WatchToTheEnd();
    EXPECT_EQ(m_Grants, 1);
    EXPECT_GT(FrameClock::Instance().Time(), gameTime);
    EXPECT_EQ(App::Get<AnalyticsRecorder>().Events().back(),
              (AnalyticsRecorder::Event{"看广告得奖励", {{"触发方式", "双倍"}}}));

    // A second close after the payout must find nothing left to pay.
    AdManager::Instance().OnAdClose();
    EXPECT_EQ(m_Grants, 1);
}

TEST_F(RewardedAdTest, TheErrandRunnersCheckWaitsOutAnAdvert) {
    const std::string check = "ExpatriateObserver.Persecond";
    const TimerManager& timers = TimerManager::Instance();
    ASSERT_TRUE(timers.IsRunning(check));
    ASSERT_EQ(Ask(), AdsRewardPlayResult::Suc);
    Wait(0.5);
    const float left = timers.GetTimerLeft(check);
    Wait(3);
    EXPECT_EQ(timers.GetTimerLeft(check), left);

    WatchToTheEnd();
    // Only a difference is asked for, as a timer that has started over can have more time left
    // than before.
    EXPECT_NE(timers.GetTimerLeft(check), left);
}

TEST_F(RewardedAdTest, ASkippedMissingOrBrokenVideoGrantsNothing) {
    int closes = 0;
    AdsPlayManager::Reward().onAdsComplete.Add(this, [&closes](const std::string&) { ++closes; });
    Ask();
    Wait(4);
    Tap("HouseAdvert/Skip");
    Wait(3);

    App::Get<AdNetworkStandIn>().SetSupply(AdNetworkStandIn::Supply::None);
    EXPECT_EQ(Ask(), AdsRewardPlayResult::NotReady);
    EXPECT_EQ(m_Messages->shown, std::vector{ToLanguage("Msg_Reward_NotFill")});

    Allow("回调结果==false");
    App::Get<AdNetworkStandIn>().SetSupply(AdNetworkStandIn::Supply::Broken);
    Ask();
    Wait(7);
    EXPECT_EQ(m_Grants, 0);
    // Three asks, two closes: the skipped and the broken video each close, while the ask without
    // supply is turned away with a message.
    EXPECT_EQ(closes, 2);
}

TEST_F(RewardedAdTest, ARewardMayAskForTheNextVideo) {
    // The first reward only asks again, so the single grant comes from the second video. The
    // player must already be free when it pays, or the inner ask would be refused as Busy.
    AdsPlayManager::Reward().Play({this, [this] { Ask(); }}, "first");
    WatchToTheEnd();
    WatchToTheEnd();
    EXPECT_EQ(m_Grants, 1);
}

TEST_F(RewardedAdTest, AnAskWhileAVideoPlaysIsRefusedAndTheVideoPaysWhoStartedIt) {
    // Back from the background with a video still on the screen, a popup's doubled claim asks for one more.
    int laterGrants = 0;
    ASSERT_EQ(Ask(), AdsRewardPlayResult::Suc);
    Wait(1);
    Pause(30);
    // The refused callback must neither run nor replace the one that is waiting.
    EXPECT_EQ(AdsPlayManager::Reward().Play({this, [&laterGrants] { ++laterGrants; }}, "later"),
              AdsRewardPlayResult::Busy);
    WatchToTheEnd();
    EXPECT_EQ(m_Grants, 1);
    EXPECT_EQ(laterGrants, 0);

    // Once it has closed, the next ask plays and pays its own.
    AdsPlayManager::Reward().Play({this, [&laterGrants] { ++laterGrants; }}, "later");
    WatchToTheEnd();
    EXPECT_EQ(m_Grants, 1);
    EXPECT_EQ(laterGrants, 1);
}

TEST_F(RewardedAdTest, AReviewBuildGrantsAtOnceAndTheWatchCountGoesRound) {
    GameLifecycle::SetTapTapCheck(true);
    std::string counts;
    for (int i = 0; i < 7; ++i) {
        Ask();
        // Each ask adds one digit: the count climbs from 1 to 5, is 0 after the sixth ask and 1
        // after the seventh.
        counts += GameDataManager::TempUserData().Get("LookAdCount");
    }
    EXPECT_EQ(m_Grants, 7);
    EXPECT_EQ(counts, "1234501");
}

TEST_F(RewardedAdTest, TheInterstitialGateOpensWhenItsCountdownLandsOnZero) {
    AdManager& ads = AdManager::Instance();
    EXPECT_FALSE(ads.IsInterAd_WaitTimeOk());
    // The wait is set to one frame's length and one frame is run, so the countdown ends at zero. A
    // gate that opened only below zero would still be shut.
    ads.SetInterstitialAdWaitTime(FrameClock::Instance().DeltaTime());
    Step();
    EXPECT_TRUE(ads.IsInterAd_WaitTimeOk());

    // Its close also ends the pending request, which was never watched.
    App::Get<AdNetworkStandIn>().SetSupply(AdNetworkStandIn::Supply::None);
    Ask();
    App::Get<AdNetworkStandIn>().SetSupply(AdNetworkStandIn::Supply::Plenty);
    int closes = 0;
    ads.ShowInterstitialAd_WaitTime({this, [&closes] { closes += 1; }});
    ads.ShowInterstitialAd_WaitTime({this, [&closes] { closes += 10; }});
    WatchToTheEnd();
    // The callbacks add 1 and 10, so the sum tells them apart: 1 means that only the first ran, 11
    // would mean both.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(m_Grants, 0);
}

TEST_F(RewardedAdTest, TheNetworksOwnMessagesCloseAndCompleteInTheirOrder) {
    App::Get<AdNetworkStandIn>().SetSupply(AdNetworkStandIn::Supply::None);
    AdManager& ads = AdManager::Instance();
    std::string heard;
    // The reward player hears these closes too, with nothing of its own to close, and takes them quietly: an
    // interstitial closes that way every time.
    ads.OnRewardClose.Add(this, [&heard] { heard += "closed "; });
    ads.ShowRewardAd({this, [&heard](bool isWatched) { heard += isWatched ? "watched " : "failed "; }});
    // The close comes before the complete, yet the result must be "watched", so a close alone must
    // not settle the request as failed.
    for (const char* message : {"NativeRewardClose", "NativeRewardComplete", "NativeInterstitialClose"})
        App::Get<NativeMessages>().Post("AdManager", message);
    Step();
    Step();
    EXPECT_EQ(heard, "closed watched closed ");
}

using ExitDialogTest = GameTest;

TEST_F(ExitDialogTest, TheBackKeyAsksBeforeItQuits) {
    Wait(1);
    Send({.kind = InputEvent::Kind::BackKey});
    Sees("继续营业");
    Tap("Buttons/First");
    EXPECT_FALSE(App::Get<Device>().IsQuitRequested());

    Send({.kind = InputEvent::Kind::BackKey});
    // The driver does not play on in a game that has asked to quit.
    EXPECT_THROW(Tap("Buttons/Second"), PlayFailure);
    // Checked as well as the exception, since a failed tap alone would not prove that the game
    // asked to quit.
    EXPECT_TRUE(App::Get<Device>().IsQuitRequested());
}

} // namespace
} // namespace quorin
