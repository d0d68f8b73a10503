/*
 * Plays the hall's offers as a player would: the button that speeds the café up while it is held,
 * the popup that doubles coins, and the popup that ends the night. The cases start from the hall
 * that HudTest enters, press a button directly or by script, let game time pass, and then read the
 * time scale, the save records or the popups on screen. Records are fetched from GameDataManager
 * by reference, so a case can set a stock and watch the game spend it.
 */
#include "characters/customers/CustomerFactory.h"
#include "characters/factories/GameFactoryManager.h"
#include "core/events/MEventCentre.h"
#include "core/timers/GameAccel.h"
#include "engine/controls/PointerHandler.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/hall/ExtraCoinsUserData.h"
#include "save/records/hall/GameAccelUserData.h"
#include "screens/hud/HudTest.h"
#include "screens/hud/Window_Main.h"
#include "screens/offers/FuncButton_Accel.h"
#include "screens/offers/Pop_ExtraCoins.h"
#include "standins/native/AdNetworkStandIn.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"

namespace quorin {

namespace {

using OffersTest = HudTest;

TEST_F(OffersTest, TheCafeIsFastOnlyWhileTheButtonIsHeld) {
    UIButton& button = FuncButton_Accel::Instance()->GetButton();
    button.OnPointerDown({});
    Wait(1);
    EXPECT_FLOAT_EQ(GameAccel::GetTimeScale(), 2.5f);
    EXPECT_NEAR(GameDataManager::GameAccelUserData().CurrentValue, 58.8f, 0.05f);
    button.OnPointerUp({});
    Step();
    EXPECT_FLOAT_EQ(GameAccel::GetTimeScale(), 1);

    button.OnPointerDown({});
    Wait(0.5);
    // Here the window closes under a finger that never lifts. With no Step in between, the normal
    // speed has to be back by the time Close returns.
    Window_Main::Find()->Close();
    EXPECT_FLOAT_EQ(GameAccel::GetTimeScale(), 1);
}

TEST_F(OffersTest, AnEmptyStockOffersARefillOncePerPress) {
    UIButton& button = FuncButton_Accel::Instance()->GetButton();
    float& points = GameDataManager::GameAccelUserData().CurrentValue;
    PopManager& pops = PopManager::Instance();
    // Half a point runs out within the one-second hold below, so the stock empties while the
    // button is still down.
    points = 0.5f;
    button.OnPointerDown({});
    Wait(1);
    EXPECT_LE(points, 0);
    EXPECT_FLOAT_EQ(GameAccel::GetTimeScale(), 1);
    ASSERT_TRUE(pops.IsOpening(PopName::Pop_AddAccel));

    // Still held: neither the offer nor points that come back meanwhile count until the next press.
    pops.Close(PopName::Pop_AddAccel);
    points = 10;
    Wait(1);
    EXPECT_FALSE(pops.IsOpening(PopName::Pop_AddAccel));
    EXPECT_FLOAT_EQ(GameAccel::GetTimeScale(), 1);
    EXPECT_FLOAT_EQ(points, 10);

    button.OnPointerUp({});
    Step();
    button.OnPointerDown({});
    Wait(0.5);
    EXPECT_FLOAT_EQ(GameAccel::GetTimeScale(), 2.5f);
    EXPECT_LT(points, 10);
    button.OnPointerUp({});
    Step();

    // A tap with points left is only a tap.
    Tap("Btn_Accel");
    Wait(0.5);
    EXPECT_FALSE(pops.IsOpening(PopName::Pop_AddAccel));
}

TEST_F(OffersTest, DoubleCoinsNeedAnAdvertExceptOnceWhenWaived) {
    App::Get<AdNetworkStandIn>().SetSupply(AdNetworkStandIn::Supply::None);
    const auto offer = PopManager::Instance().Open<Pop_ExtraCoins>(PopName::Pop_ExtraCoins);
    Play("tap Btn_Advert\nwait 8");
    EXPECT_TRUE(offer->IsOpening());
    EXPECT_EQ(GameDataManager::ExtraCoinsUserData().GetDuration(), 0);

    // The network still has no adverts, so the reward that follows can come only from the waiver.
    offer->SetOnceFreeAds();
    Play("tap Btn_Advert\ngone Pop_ExtraCoins 1");
    EXPECT_GE(GameDataManager::ExtraCoinsUserData().GetDuration(), 299);
}

TEST_F(OffersTest, EveryWayOutOfTheNightLeadsToTheMorning) {
    // The listener shares ownership of the counter, so the count stays valid even if the listener
    // outlives this test's body.
    const auto mornings = std::make_shared<int>(0);
    MEventCentre::AddListener(MEventType::OnInGameTimePassDay_NoArgs,
                              Callback<>::Unowned([mornings] { ++*mornings; }));
    Play("furnish 1\ntap Pop_PopupEvent/Close");
    // The third choice is to do nothing: the popup has to leave by itself and still bring the
    // morning.
    for (const char* choice : {"tap Btn_CloseUp", "tap Btn_AllNight", "wait 9"}) {
        PopManager::Instance().Open(PopName::Pop_AllNight);
        Play("until Btn_AllNight\nwait 0.5");
        Play(std::string(choice) + "\ngone Pop_AllNight 3");
        // Reading the count also resets it, so each choice must bring exactly one morning of its
        // own, neither none nor two.
        EXPECT_EQ(std::exchange(*mornings, 0), 1) << choice;
        Wait(5);
    }
}

TEST_F(OffersTest, NoNightIsSpentOnceTheDaysAreUsedUp) {
    // With no nights left the tap must be refused, which shows in the popup staying open with its
    // other button.
    GameDataManager::DailyUserData().DailyAllNight_.RemainTimes = 0;
    PopManager::Instance().Open(PopName::Pop_AllNight);
    Play("tap Btn_AllNight\nwait 2");
    EXPECT_TRUE(IsShown("Btn_CloseUp"));
}

} // namespace

} // namespace quorin
