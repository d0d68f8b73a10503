#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/GoodsFactory.h"
#include "core/events/MEventCentre.h"
#include "core/language/LanguageManager.h"
#include "economy/goods/GoodsBagUtility.h"
#include "hall/decorations/HallDecController.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/scene/HallSceneNode.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/vip/VipRoomUserData.h"
#include "save/time/TimeHelper.h"
#include "screens/hud/FloatPannel.h"
#include "screens/hud/HudCounters.h"
#include "screens/hud/HudTest.h"
#include "screens/hud/Window_Main.h"
#include "ui/wings/WingLinks.h"

namespace quorin {

namespace {

// Once the theme's button looked open, and only its popup told of the members that it needs.
TEST_F(HudTest, TheThemeLooksLockedAndSaysWhatOpensItUntilTheMembersAreThere) {
    Play("dismiss");
    EXPECT_TRUE(IsShown("Btn_Skin/Lock"));
    Play("tap Btn_Skin\nsees 150\nwait 1");
    EXPECT_FALSE(IsShown("Pop_Skin"));

    Play("give goods_vip 150\nwait 0.5\ndismiss");
    EXPECT_FALSE(IsShown("Btn_Skin/Lock"));
    Play("tap Btn_Skin\nuntil Pop_Skin");
}

// Once the panel under the gear stayed open beneath the popups opened from it.
TEST_F(HudTest, ThePanelUnderTheGearFoldsAwayForAPopup) {
    Play("dismiss\ntap Btn_FoldOut\nuntil Btn_Settings");
    const auto panel = App::Get<Scene>().Find<FloatPannel>();
    ASSERT_TRUE(panel && panel->IsOn());
    Play("tap Btn_Settings\nuntil Pop_Settings\nwait 0.5");
    EXPECT_FALSE(panel->IsOn());
}

// Once the countdown of double coins was drawn over the caption that it stands for.
TEST_F(HudTest, TheCountdownOfDoubleCoinsTakesThePlaceOfItsCaptionAlsoAfterARestart) {
    Play(
        "give goods_vip 30\ngone Btn_ExtraCoin/Lock 1\ntap Btn_ExtraCoin\ntap Btn_Advert\nuntil HouseAdvert\n"
        "gone HouseAdvert\ngone Pop_ExtraCoins\nwait 1");
    EXPECT_TRUE(IsShown("Btn_ExtraCoin/Time"));
    EXPECT_FALSE(IsShown("Btn_ExtraCoin/Label"));
    Play("away 30\nenter\ndismiss\nwait 1");
    EXPECT_TRUE(IsShown("Btn_ExtraCoin/Time"));
    EXPECT_FALSE(IsShown("Btn_ExtraCoin/Label"));
}

TEST_F(HudTest, ACounterEndsOnTheNewestCount) {
    GoodsBagUtility::Coin().Add(1000);
    Wait(0.2);
    EXPECT_NE(TextOf("Counter_Gold/Face/Label"), "400");
    EXPECT_NE(TextOf("Counter_Gold/Face/Label"), "1400");

    // Back to the very number that it shows, while the first roll is still under way.
    const std::string shown = TextOf("Counter_Gold/Face/Label");
    GoodsBagUtility::Coin().ReleaseItem(1400 - std::stoll(shown));
    Wait(1);
    EXPECT_EQ(TextOf("Counter_Gold/Face/Label"), shown);

    // The same digits with another unit.
    GoodsBagUtility::Diamond().Add(1200);
    Wait(1);
    EXPECT_EQ(TextOf("Counter_Diamond/Face/Label"), "1.2K");
    GoodsBagUtility::Diamond().Add(1'200'000);
    Wait(1);
    EXPECT_EQ(TextOf("Counter_Diamond/Face/Label"), "1.2M");
}

TEST_F(HudTest, ANarrowCounterReadsShortOnlyOnceItsCountWouldNoLongerFit) {
    struct Case {
        std::int64_t count;
        const char* shown;
    };
    for (const auto& [count, shown] :
         {Case{999'999, "999999"}, {1'234'567, "1.2M"}, {12'345, "12345"}, {98'765'432, "98.7M"}}) {
        GoodsBagUtility::VIP().ReleaseItem(GoodsBagUtility::VIP().GetGoodsCount());
        GoodsBagUtility::VIP().Add(count);
        Wait(1);
        EXPECT_EQ(TextOf("Counter_VIP/Face/Label"), shown) << count;
        EXPECT_FALSE(Until("Counter_VIP/Face/Label", 0).Get<Text>()->Overflows()) << count;
    }
}

TEST_F(HudTest, GoodsFlyToTheirCounterOrArriveAtOnceWithoutOne) {
    const auto arrivals = std::make_shared<int>(0);
    const auto arrive = Callback<>::Unowned([arrivals] { ++*arrivals; });
    const Node& icon = FuncButton_Gold::Instance()->GetMoveTarget();

    Node& coin = Node::Create("Coin");
    FuncButton_Gold::MoveToWithEffect(coin, arrive);
    Wait(0.3);
    FuncButton_Gold::MoveToWithEffect(Node::Create("Another"), arrive);
    EXPECT_EQ(*arrivals, 0);
    Wait(2);
    EXPECT_EQ(*arrivals, 2);
    EXPECT_NEAR(coin.GetPosition().y, icon.GetPosition().y, 0.001f);
    EXPECT_FLOAT_EQ(icon.GetScale().x, 1) << "two pulses that overlap must not leave it swollen";

    Window_Main::Find()->Close();
    FuncButton_Gold::MoveToWithEffect(coin, arrive);
    EXPECT_EQ(*arrivals, 3);
}

TEST_F(HudTest, CoinsPickedUpBehindAnArcadeRoundGoToThePurseWithoutCrossingIt) {
    struct RoundOnScreen final : VipGameState {
        bool IsRunning() const override { return true; }
    };
    App::Provide<VipGameState>(std::make_shared<RoundOnScreen>());
    ASSERT_TRUE(Window_Main::Find()->IsOpen()) << "the counter that a coin would fly to is there";
    const std::int64_t before = GoodsBagUtility::Coin().GetGoodsCount();
    const Ref<DropAwardNode> picked =
        GameFactoryManager::GoodsFactory().CreateDropAwardInstance(DropAbleAwardType::Coins, 40, {0, 0});
    Step();
    picked->PickUp();
    Step();
    EXPECT_EQ(GoodsBagUtility::Coin().GetGoodsCount() - before, 40)
        << "paid at once, with no coin flying over the round to the purse";
    EXPECT_FALSE(picked);
}

// An abbreviated count is written in the language's words, which a change of language must follow at once.
TEST_F(HudTest, AnAbbreviatedCounterFollowsAChangeOfLanguage) {
    Play("dismiss\ngive goods_diamond 2345678901\nwait 1\nsees 2.3B");
    LanguageManager::Instance().ChangeLanguage(MultiLanguageType::German);
    Wait(0.1);
    Sees("2,3\u00A0Mrd.");
}

TEST_F(HudTest, DiamondsBurstAndFlyIn) {
    const auto isDone = std::make_shared<bool>(false);
    FuncButton_Diamond::Instance()->FlyDiamondToUI(Until("Btn_Menu"),
                                                   Callback<>::Unowned([isDone] { *isDone = true; }));
    Wait(2.3);
    EXPECT_TRUE(IsShown("Subbranch_CollectDiamond_Animation_Prefab"));
    EXPECT_FALSE(*isDone);
    Wait(0.4);
    EXPECT_FALSE(IsShown("Subbranch_CollectDiamond_Animation_Prefab"));
    EXPECT_TRUE(*isDone);
}

TEST_F(HudTest, ALockedAreaShowsNoButtonsUntilItIsUnlocked) {
    Window_Main::Find()->UpdateUI(GameViewSceneType::VIPRoom);
    for (const char* button : {"Btn_Menu", "Btn_VipMenu", "Btn_Mission", "Btn_GameMiji"})
        EXPECT_FALSE(IsShown(button)) << button;

    GameDataManager::VipRoomUserData().IsUnlock = true;
    MEventCentre::Broadcast(MEventType::OnVipRoomUnlock_NoArgs);
    EXPECT_TRUE(IsShown("Btn_VipMenu"));
    EXPECT_TRUE(IsShown("Btn_Mission"));
    EXPECT_FALSE(IsShown("Btn_Menu"));
    EXPECT_FALSE(IsShown("Btn_GameMiji"));
}

TEST_F(HudTest, AWingsButtonShowsOnlyOnceTheWingHasRegistered) {
    // The chain stores register theirs when the game is wired.
    EXPECT_TRUE(IsShown("Btn_Subbranch"));
    // The e-sports wing has registered its area, so the way to it is open.
    EXPECT_TRUE(IsShown("Btn_ZoneLeft/Arrow"));

    const auto visits = std::make_shared<int>(0);
    WingLinks::Register(WingLink::VipGame, {.open = Callback<>::Unowned([visits] { ++*visits; })});
    GameDataManager::HallDecorationUserData().AddDec("VIPDec_Bar_1001", false);
    GameDataManager::VipRoomUserData().IsUnlock = true;
    Window_Main::Find()->UpdateUI(GameViewSceneType::VIPRoom);

    Tap("Btn_VipChallengeGame");
    Wait(0.3);
    EXPECT_EQ(*visits, 1);
    EXPECT_TRUE(TextOf("Btn_VipChallengeGame/Plays").ends_with("/4"));
    // The leaderboards need none of the arcade games, and are wired with the cafe.
    EXPECT_TRUE(IsShown("Btn_VipRanking"));
}

// The plays that came due while the cafe was closed were added as the button started, before it listened, so
// it showed the count from before them until the next play was spent.
TEST_F(HudTest, TheChallengeButtonCountsThePlaysThatCameDueWhileTheCafeWasClosed) {
    GameDataManager::HallDecorationUserData().AddDec("VIPDec_Bar_1001", false);
    VipRoomUserData& before = GameDataManager::VipRoomUserData();
    before.IsUnlock = true;
    before.SurplusPlayGameNum = 0;
    before.lastRecoverTimestamp = TimeHelper::GetServerTime_Now();
    before.SaveData();
    Play("wait 1\naway 7200\nenter\ndismiss\narea VIPRoom\nwait 1");
    const VipRoomUserData& room = GameDataManager::VipRoomUserData();
    ASSERT_GT(room.SurplusPlayGameNum, 0);
    EXPECT_TRUE(
        TextOf("Btn_VipChallengeGame/Plays").starts_with(std::to_string(room.SurplusPlayGameNum) + "/"))
        << TextOf("Btn_VipChallengeGame/Plays");
}

TEST_F(HudTest, TheDeliveryButtonCountsDownToTheNextArrival) {
    Play("give goods_gold 1000\ngive goods_vip 29");
    EXPECT_FALSE(IsShown("Btn_Deliver/Time"));
    GameDataManager::HallDecorationUserData().AddDec("Dec_Desk1_1002", true);
    Play("until Btn_Deliver/Time 2\nwait 10\nsees 00:1\ngone Btn_Deliver/Time 25");
}

TEST_F(HudTest, ThePanelFoldsOutAndATapBesideItFoldsItIn) {
    Play("tap Btn_FoldOut\nuntil Btn_Settings 1\nwait 0.5\ntap 100 600\ngone Btn_Settings 1");
    Play("wait 0.5\ntap Btn_FoldOut\nuntil Btn_Settings 1");
}

} // namespace

} // namespace quorin
