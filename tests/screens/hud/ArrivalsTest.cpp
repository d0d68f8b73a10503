/*
 * Checks how customers come into the hall: by walking in, through publicity, and from the street
 * by flyer. It also checks that opening the hall and unlocking the VIP room are announced no more
 * often than they should be. The tests adjust timers or save data, let game time pass and compare
 * the hall's customer count or the number of events heard.
 */
#include "characters/customers/CustomerFactory.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/street/Agent_OutsideChar.h"
#include "characters/street/OutsideController.h"
#include "config/settings/GameSettings.h"
#include "core/events/EventCenter.h"
#include "hall/decorations/HallDecController.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/hall/HallOutSideUserData.h"
#include "screens/cafe/GameView_Main.h"
#include "screens/hud/HudTest.h"
#include "ui/popups/PopManager.h"

namespace quorin {

namespace {

class ArrivalsTest : public HudTest {
protected:
    static std::size_t Customers() { return GameFactoryManager::CustomerFactory().HallCustoms().size(); }

    // Walk-ins are switched off so that only a flyer can raise the customer count, and the
    // probability is set to 100 so that the result does not hang on a roll.
    void StandInEmptyStreet() {
        GameView_Main::Find()->ToggleAutoEnterCustomer(false);
        App::Get<GameSettings>().Setting().OutsideCustomInterestingProb = 100;
        Play("tap Btn_Outside\nuntil AgentOutChar_1\nwait 2");
    }
};

// An Object, so that it can be registered as the listener. The tests own it, and the callbacks
// hold just a raw pointer to it.
struct EventCount : Object {
    int times = 0;
};

TEST_F(ArrivalsTest, PublicityFillsTheLineOnlyUpToItsLimitAndWalkInsGoOn) {
    EXPECT_EQ(Customers(), 1U);

    const auto limit = static_cast<std::size_t>(
        HallDecController::Instance().GetBarCounterIgnoreAutoCustomerWhenQueueCount());
    auto& settings = App::Get<GameSettings>().Setting();
    // Equal ends make the intervals fixed. In 49 seconds publicity can bring nine customers at
    // most, so the limit must be lower than that to be seen at work, and no walk-in is due yet.
    settings.RandSpawnPublicityCustomTimeRange = {"5", "5"};
    settings.RandSpawnCustomTimeRange = {"50", "50"};
    GameView_Main::Find()->ToggleAutoEnterCustomer(true);
    Wait(49);
    // There is no PC yet, so one stays at the counter and the others wait behind him.
    EXPECT_EQ(Customers(), 1 + limit);
    // Passes the 50-second mark: one walk-in joins although the line is full for publicity.
    Wait(1.5);
    EXPECT_EQ(Customers(), 2 + limit);
}

TEST_F(ArrivalsTest, ReopeningKeepsTheHallAndAnnouncesNothingTwice) {
    const auto openings = std::make_shared<EventCount>();
    // Registered after the first opening, so a count of zero means that reopening did not send the
    // event again.
    EventCenter::AddEvent(openings.get(), "GameViewMainOpen",
                          [openings = openings.get()] { ++openings->times; });

    GameView_Main::Find()->Close();
    EXPECT_TRUE(IsShown("GameView_Main/Block"));
    EXPECT_FALSE(IsShown("Window_Main"));
    GameView_Main::Find()->Open(Callback<>(), false);
    Wait(0.5);
    EXPECT_EQ(Customers(), 2U);
    EXPECT_EQ(openings->times, 0);
    Tap("Btn_Outside");
}

TEST_F(ArrivalsTest, TheVipRoomIsAnnouncedOnceItHasABar) {
    const auto unlocks = std::make_shared<EventCount>();
    EventCenter::AddEvent(unlocks.get(), "UnlockVipRoom", [unlocks = unlocks.get()] { ++unlocks->times; });
    Wait(3);
    EXPECT_EQ(unlocks->times, 0);

    GameDataManager::HallDecorationUserData().AddDec("VIPDec_Bar_1001", false);
    GameDataManager::HallDecorationUserData().UseDecoration("VIPDec_Bar_1001");
    // Long enough for a repeated announcement to show up as a second count.
    Wait(4);
    EXPECT_EQ(unlocks->times, 1);
}

TEST_F(ArrivalsTest, AFlyerTurnsAPasserByIntoACustomer) {
    StandInEmptyStreet();
    // Counted only after the street has settled, so that earlier arrivals are not credited to the
    // flyer.
    const std::size_t before = Customers();
    Play("tap AgentOutChar_1\nsees 9/15\ngone AgentOutChar_1 3.5");
    EXPECT_EQ(Customers(), before + 1);
}

TEST_F(ArrivalsTest, NobodyIsWonWithoutAFlyerOrThroughAPopup) {
    StandInEmptyStreet();
    const std::size_t before = Customers();
    PopManager::Instance().Open(PopName::Pop_AddAccel);
    Wait(0.5);
    EXPECT_FALSE(FindTapPoint("AgentOutChar_1"));
    // Closed again so that the tap below reaches the passer-by and only the lack of flyers can
    // stop him.
    PopManager::Instance().Close(PopName::Pop_AddAccel);

    GameDataManager::HallOutSideUserData().Flyer.count = 0;
    Play("wait 0.5\ntap AgentOutChar_1\nwait 1");
    EXPECT_EQ(Customers(), before);
}

} // namespace

} // namespace quorin
