/*
 * Checks the parts that watch a running game: the hall clock, deliveries, play statistics,
 * reminders and milestone posters. The first tests work on a saved game, set up records or timers
 * directly, let seconds pass and compare what the observers report. The later ones play through
 * the interface, because a restart, an open popup or a tutorial decides what should happen there.
 */
#include "app/manager/GameManager.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/timers/GameAccel.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "guide/clock/InGameTimeController.h"
#include "guide/manager/GuideManager.h"
#include "guide/notifications/LocalNotificationObserver.h"
#include "guide/observers/DeliverObserver.h"
#include "guide/observers/InGameStatisticsObserver.h"
#include "guide/observers/Pop_PopupEvent.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/people/ExpatriatesUserData.h"
#include "save/records/people/StaffUserData.h"
#include "save/records/profile/InGameStatistics.h"
#include "support/GameTest.h"
#include "support/SavedGameTest.h"
#include "ui/popups/PopManager.h"
#include "ui/root/UIManager.h"

#include <map>

namespace quorin {

namespace {

using GameObserversTest = SavedGameTest;

TEST_F(GameObserversTest, TheClockRunsOnceAtItsOwnPaceAndStartsAMorning) {
    using enum InGameTimeKeySecondsEnum;
    InGameTimeController& clock = InGameTimeController::Instance();
    clock.StartPassTime();
    // A second start must not add a second clock. In 5.5 seconds the clock takes five steps of 60,
    // which makes 300; running twice would make 600, and following the time scale 900. The odd
    // half second keeps the check away from the edge of a step.
    clock.StartPassTime();
    GameAccel::SetTimeScale(3);
    RunSeconds(5.5);
    EXPECT_EQ(clock.Now().TotalSecond, 5 * 60);

    // Tops the clock up to exactly 100000 seconds: 86400 for one day, 10800 for three hours, 2760
    // for 46 minutes and 40 seconds over.
    clock.AddInGameSecond(100000 - 5 * 60);
    EXPECT_EQ(clock.Now(),
              (InGameTime{.Day = 1, .Hour = 3, .Minus = 46, .Second = 40, .TotalSecond = 100000}));
    EXPECT_FALSE(clock.IsRateOf(Second_Morning, Hightnoon));

    clock.SetTimeMorning();
    EXPECT_EQ(clock.Now().Day, 0);
    EXPECT_TRUE(clock.IsRateOf(Second_Morning, Hightnoon));
    // Two hours after the start of the morning is half of the span, so the span is four hours
    // long. One half is exact in a float, which allows the plain comparison.
    clock.AddInGameSecond(2 * 3600);
    EXPECT_EQ(clock.RateOf(Second_Morning, Hightnoon), 0.5f);
}

TEST_F(GameObserversTest, FollowsTheNextDeliveryAndAnnouncesEachOnce) {
    const auto order = [](const std::string& id, int seconds) {
        GameDataManager::HallDecorationUserData().AddDec(id, false);
        GameDataManager::HallDecorationUserData().FindDec(id)->DeliverCD.SetIntoCD(seconds);
    };
    // Thirty seconds less the five spent away leave 25 when the observer starts, so time must also
    // count while the player is gone.
    order("Dec_Desk1_1002", 30);
    Away(5);
    const auto arrived = Hear<OnDeliverCompleteArgs>(MEventType::OnDeliverComplete);
    DeliverObserver deliveries;
    deliveries.Init();
    // Ordered after Init and due before the desk, so the observer has to notice it and change its
    // closest delivery. After 1 second the PC has 9 left and the desk 24.
    order("Dec_PC1_1002", 10);

    RunSeconds(1);
    ASSERT_TRUE(deliveries.GetClosestInfo());
    EXPECT_EQ(deliveries.GetClosestInfo()->ID, "Dec_PC1_1002");
    // Twelve seconds in, the PC has arrived and the desk has 13 left.
    RunSeconds(11);
    ASSERT_TRUE(deliveries.GetClosestInfo());
    EXPECT_EQ(deliveries.GetClosestInfo()->ID, "Dec_Desk1_1002");
    EXPECT_EQ(deliveries.GetNotComplete().size(), 1U);
    // Now 27 seconds have passed and the desk's 25 are over, so nothing is left to follow. Each
    // arrival was announced once, which makes two.
    RunSeconds(15);
    EXPECT_FALSE(deliveries.GetClosestInfo());
    EXPECT_EQ(arrived->size(), 2U);
}

TEST_F(GameObserversTest, KeepsTotalsOfPlayTimeAndMembers) {
    {
        // The inner scope ends the observer before the player goes away, so the totals are read
        // with no observer left to add to them.
        InGameStatisticsObserver observer;
        observer.Init();
        RunSeconds(21);
        MEventCentre::Broadcast(MEventType::OnPickUpDropNode, OnPickUpDropNodeArgs{{"goods_vip", 3}});
        // Coins are picked up and claimed as well, to show that the totals of 3 and 2 take in
        // goods_vip alone.
        MEventCentre::Broadcast(MEventType::OnPickUpDropNode, OnPickUpDropNodeArgs{{"goods_gold", 50}});
        InGameStatisticsObserver::OnClaimBringGoods({{"goods_gold", 50}, {"goods_vip", 2}});
    }
    Away(1);
    const InGameStatistics& totals = GameDataManager::InGameStatistics();
    EXPECT_NEAR(totals.onLineTimeTotal, 20, 0.2);
    EXPECT_EQ(totals.pickVipInHall, 3);
    EXPECT_EQ(totals.claimVipBySpCus, 2);
}

TEST_F(GameObserversTest, WorksOutWhenRemindersAreDue) {
    // Works the reminders out anew at each call, so that changes to the records in between show
    // up. A missing id makes at() throw and the test fail.
    const auto delays = [] {
        std::map<std::string_view, int> byID;
        for (const auto& reminder : LocalNotificationObserver::GetReminders())
            byID[reminder.id] = reminder.delay;
        return byID;
    };
    // With nobody abroad and no one in training there is nothing to wait for, and the delay is -1.
    EXPECT_EQ(delays().at("notify1002"), -1);
    EXPECT_EQ(delays().at("notify1004"), -1);
    // It is ten in the morning.
    EXPECT_EQ(delays().at("notify1005"), 3 * 86400 + 2 * 3600 + 600);

    // The two reminders choose differently. Of 600 and 300 seconds the nearer return counts,
    // giving 300, but of the staff's 50 and 900 the later one does, giving 900.
    GameDataManager::ExpatriatesUserData().Expatriates = {{"far", Now() + 600}, {"near", Now() + 300}};
    GameDataManager::StaffUserData().Find("staff_1001")->LevelUp.SetIntoCD(50);
    GameDataManager::StaffUserData().Find("staff_1002")->LevelUp.SetIntoCD(900);
    EXPECT_EQ(delays().at("notify1002"), 300);
    EXPECT_EQ(delays().at("notify1004"), 900);
}

using HallClockTest = GameTest;

TEST_F(HallClockTest, RunsAgainAfterARestart) {
    // Compares two readings three seconds apart rather than a fixed time, so it holds whatever
    // hour the clock shows after the restart.
    const auto clockRuns = [this] {
        const int before = InGameTimeController::Instance().Now().TotalSecond;
        Wait(3);
        return InGameTimeController::Instance().Now().TotalSecond > before;
    };
    Play("enter");
    EXPECT_TRUE(clockRuns());
    GameManager::Instance().ReStartGame();
    Wait(1.5);
    Play("follow 60");
    EXPECT_TRUE(clockRuns());
}

using PosterTest = GameTest;

TEST_F(PosterTest, EachMilestoneShowsItsPosterOnceWhenTheHallIsCalm) {
    // Twenty coffees reach one milestone and the won match another, so two posters are due at
    // once.
    const auto reachTwoMilestones = [] {
        constexpr int kCoffeesForPoster = 20;
        for (int i = 0; i < kCoffeesForPoster; ++i)
            MEventCentre::Broadcast(MEventType::OnSoldCoffee, OnSoldCoffeeArgs{});
        MEventCentre::Broadcast(MEventType::OnESportsMatchComplete,
                                OnESportsMatchCompleteArgs{"match_1001", true});
    };
    const auto isPosterOpen = [] { return PopManager::Instance().IsOpening(PopName::Pop_PopupEvent); };
    Play("enter\nopen Pop_Mission");
    reachTwoMilestones();
    // The open mission popup has to hold the posters back, though both milestones are reached.
    EXPECT_FALSE(WaitFor(isPosterOpen, 2));

    Tap("Pop_Mission/Close");
    // Closing the popup releases the posters one at a time: the second appears only after the
    // first has been dismissed.
    for (const char* id : {"poster_1002", "poster_1005"}) {
        EXPECT_EQ(Until("Pop_PopupEvent").Get<Pop_PopupEvent>()->GetReadID(), id);
        Tap("Cheer");
    }

    Play("away 60\nenter");
    reachTwoMilestones();
    // The same milestones are reached again after a quit, so a poster here would mean that its
    // showing had not been saved.
    EXPECT_FALSE(WaitFor(isPosterOpen, 3));
}

TEST_F(PosterTest, GivesWayToATutorial) {
    // Past the first tutorial, with the others still to come.
    Play("newcomer\n follow\n wait 1\n dismiss");
    for (int i = 0; i < 20; ++i)
        MEventCentre::Broadcast(MEventType::OnSoldCoffee, OnSoldCoffeeArgs{});
    // The poster has to be open before the tutorial starts, or there would be nothing to give way.
    Until("Pop_PopupEvent");

    App::Get<Assets>().GetTemplate("Lesson").Instantiate(UIManager::Instance().GetPopParent());
    ASSERT_TRUE(GuideManager::Instance().StartGuide(GuideGroupType::Sponsor));
    Wait(0.4);
    EXPECT_TRUE(GuideManager::Instance().IsGuiding());
    EXPECT_FALSE(PopManager::Instance().IsOpening(PopName::Pop_PopupEvent));
}

} // namespace

} // namespace quorin
