/*
 * Exercises the menu and the purchase and delivery popups that it leads to, from a game already
 * entered. The fixture's helpers write goods and orders straight into the save, so a case can
 * begin at the exact state it needs without playing up to it. The tests then act through taps or
 * popup methods and check which page, card, button or countdown results. Many lookups pass a time
 * of 0, which demands that the state holds at that moment instead of soon after.
 */
#include "core/language/LanguageCodes.h"
#include "core/language/LanguageManager.h"
#include "core/redpoint/RedPointManager.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "guide/hints/WeakGuideMgr.h"
#include "guide/manager/GuideManager.h"
#include "guide/tips/GuideHandTips.h"
#include "playtest/EnterGame.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "screens/deliveries/Pop_Deliver.h"
#include "screens/deliveries/UIDeliverInfo.h"
#include "screens/menu/Pop_Menu.h"
#include "screens/purchase/StackPop_BuyFitment.h"
#include "support/GameTest.h"
#include "ui/popups/PopManager.h"

namespace quorin {
namespace {

class MenuTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        EnterGame(*this);
    }

    // The count is replaced, not added to, so a case does not depend on what the game started with
    // or on earlier rows.
    static void SetGoods(const std::string& id, std::int64_t count) {
        GoodsBagUtility::GetGoods(id).Set(count, MathOperator::SetValue);
    }

    // Records the order without a purchase, so no coins are spent. The result refers to the
    // countdown inside the save, and changing it changes the delivery itself.
    static IUserDataCD& Order(const std::string& id) {
        HallDecorationUserData& decorations = GameDataManager::HallDecorationUserData();
        decorations.AddDec(id, true);
        return decorations.FindDec(id)->DeliverCD;
    }

    // Skips the menu and asks the factory for the offer. The caller names the popup because pieces
    // differ in which one they open, StackPop_BuyFitment or StackPop_BuyFitment2.
    BuyFitmentPopup& OpenOffer(const std::string& id, std::string_view popup) {
        BuyFitmentFactory::OpenBuyFitment(id);
        Wait(0.5);
        return *Until(popup, 0).Get<BuyFitmentPopup>();
    }
};

// Once the confetti of one purchase fell on over the next piece that the popup showed.
TEST_F(MenuTest, ACelebrationEndsWithThePopupOfItsPurchase) {
    SetGoods("goods_gold", 10'000);
    Play("tap Btn_Menu\nuntil Pop_Menu\ntap Dec_Desk1_1001\nuntil StackPop_BuyFitment\ntap Buy\nwait 0.2");
    const Node& celebration = Until("StackPop_BuyFitment/Celebration", 0);
    // The check at the end would pass emptily if confetti never fell, so the test first makes sure
    // that some is in the air.
    ASSERT_FALSE(celebration.GetChildren().empty()) << "no confetti";
    Play("tap StackPop_BuyFitment/Close\ngone StackPop_BuyFitment\ntap Dec_PC1_1001\nuntil "
         "StackPop_BuyFitment");
    EXPECT_TRUE(Until("StackPop_BuyFitment/Celebration", 0).GetChildren().empty());
}

// Once the German "Einrichtung" stood at about four fifths of the size of "Spiele" and "Personal" beside it.
TEST_F(MenuTest, TheTabsReadAtOneSizeInEveryLanguage) {
    Play("tap Btn_Menu\nuntil Pop_Menu");
    // The tabs are set at 23 px; 20 reads as the same size beside them.
    constexpr float kLeast = 20;
    const char* const tabs[] = {"Tab_Decor/Label", "Tab_Games/Label", "Tab_Staff/Label"};
    // Labels may shrink to fit, which would hide a long word. With the floor raised to 20 they
    // can't shrink further, so a word that is too long shows up as an overflow.
    for (const char* tab : tabs)
        Until(tab, 0).Get<Text>()->SetMinFontSize(kLeast);
    for (const auto& [language, code] : kLanguageCodes) {
        LanguageManager::Instance().ChangeLanguage(language);
        Step();
        for (const char* tab : tabs) {
            const Text& label = *Until(tab, 0).Get<Text>();
            EXPECT_FALSE(label.Overflows()) << code << ": " << label.GetShownText();
        }
    }
}

TEST_F(MenuTest, OpensOnTheVipRoomOnlyWhenAsked) {
    PopManager::Instance().Open<Pop_Menu>(PopName::Pop_Menu)->OpenVipDecPage();
    Until("VipRoomPage/Content/Row_0/Cards/Slot_0/VIPDec_Bar_1001");
    // The VIP room is a page under the Decor tab, so that tab has to be the selected one.
    Until("Tab_Decor/Selected", 0);
    Tap("Pop_Menu/Close");

    // The earlier request for the VIP room must not stick: the plain button opens the hall's page.
    Tap("Btn_Menu");
    Until("HallPage");
    Gone("VipRoomPage", 0);
}

TEST_F(MenuTest, EachButtonFindsItsOwnPageWhateverPageThePlayerTurnedToLastTime) {
    const auto open = [this](bool isVipRoom) {
        const Ref<Pop_Menu> menu = PopManager::Instance().Open<Pop_Menu>(PopName::Pop_Menu);
        isVipRoom ? menu->OpenVipDecPage() : menu->OpenHallDecPage();
        Until("Pop_Menu");
        Wait(0.5);
    };
    // In the first row the player opens the hall's page, turns to the VIP room and closes the
    // menu; opening for the hall again must show HallPage at once. The second row is the mirror
    // image.
    const struct {
        bool isVipRoom;
        const char *turnTo, *page, *other;
    } cases[] = {{false, "Tab_VipRoom", "HallPage", "VipRoomPage"},
                 {true, "Tab_Hall", "VipRoomPage", "HallPage"}};
    for (const auto& [isVipRoom, turnTo, page, other] : cases) {
        SCOPED_TRACE(page);
        open(isVipRoom);
        Until(page);
        Tap(turnTo);
        Until(other);
        Tap("Pop_Menu/Close");
        Gone("Pop_Menu");
        open(isVipRoom);
        Until(page, 0);
        Gone(other, 0);
        Tap("Pop_Menu/Close");
        Gone("Pop_Menu");
    }
}

TEST_F(MenuTest, AGameHintedAMomentAgoTakesTheMenuToItsCardOnce) {
    WeakGuideMgr::Instance().MenuBtnWeakGuide("pcgame_1003");
    // Two requests compete here, and the fresh hint wins: the menu opens on the games although the
    // VIP room is asked for last.
    PopManager::Instance().Open<Pop_Menu>(PopName::Pop_Menu)->OpenVipDecPage();
    const Node& card = Until("GamesPage/Content/Row_0/pcgame_1003");
    Gone("VipRoomPage", 0);
    Wait(1);
    const std::optional<Vec2> hand = GuideManager::Instance().GetHandTips()->GetTapPoint();
    ASSERT_TRUE(hand);
    EXPECT_EQ(*hand, Vec2(card.GetPosition()));
    Tap("Pop_Menu/Close");

    // The hint has gone stale, and the request for the VIP room went with it.
    Wait(3);
    Tap("Btn_Menu");
    Until("HallPage");
    Gone("GamesPage", 0);
}

TEST_F(MenuTest, ARowsArrowLeadsToItsLastCard) {
    Tap("Btn_Menu");
    Until("Dec_Desk1_1001");
    // No tap point means that the fifth card can't be reached until the row has moved.
    EXPECT_FALSE(FindTapPoint("Dec_Desk1_1005"));
    Tap("Row_0/Later");
    Wait(0.5);
    EXPECT_TRUE(FindTapPoint("Dec_Desk1_1005"));
    Gone("Row_0/Later", 0);
}

TEST_F(MenuTest, AnAdvertMakesUpForCoinsAndNothingElse) {
    // 4500 coins and two planks, after the desk before it.
    const std::string desk = "Dec_Desk1_1003";
    SetGoods("goods_vip", 300);
    SetGoods("goods_gold", 4000);
    SetGoods("item3001", 2);
    // The coins are within the advert's reach, yet no top-up is offered while the desk before this
    // one is missing. Ordering that desk is what opens the offer, and the popup stays open
    // throughout.
    OpenOffer(desk, "StackPop_BuyFitment2");
    EXPECT_FALSE(FindTapPoint("TopUp"));
    Order("Dec_Desk1_1002");

    // The advert helps from 70 % of the price: 4500 * 0.7 = 3150, so 3149 coins fall short and
    // 3150 do. At 4500 nothing is lacking, and with one plank instead of two the coins are not the
    // only thing missing.
    const struct {
        int coins, planks;
        bool isOffered;
    } cases[] = {{3149, 2, false}, {3150, 2, true}, {4499, 1, false}, {4500, 2, false}, {4499, 3, true}};
    for (const auto& [coins, planks, isOffered] : cases) {
        SetGoods("goods_gold", coins);
        SetGoods("item3001", planks);
        Step();
        EXPECT_EQ(FindTapPoint("TopUp").has_value(), isOffered) << coins << " coins, " << planks << " planks";
    }

    // This continues from the last row, 4499 coins and 3 planks. The advert covers the one missing
    // coin, and the desk takes all the coins and two planks.
    Play("tap TopUp\nuntil Steps/Deliver\nexpect goods_gold == 0\nexpect item3001 == 1");
}

TEST_F(MenuTest, ListsDeliveriesSoonestFirstAndNoLaterThanPromised) {
    IUserDataCD& late = Order("Dec_Desk1_1003");
    // Pushes the delivery ten minutes beyond its promise. It must nevertheless be listed ahead of
    // the desk ordered after it, with at most 90 seconds left.
    late.CompleteTimestamp += 600;
    Order("Dec_Desk1_1004");
    Order("Dec_PC1_1002");

    const auto popup = PopManager::Instance().Open<Pop_Deliver>(PopName::Pop_Deliver);
    Until("Pop_Deliver");
    EXPECT_EQ(popup->GetList(),
              (std::vector<std::string>{"Dec_PC1_1002", "Dec_Desk1_1003", "Dec_Desk1_1004"}));
    EXPECT_LE(
        GameDataManager::HallDecorationUserData().FindDec("Dec_Desk1_1003")->DeliverCD.GetCDTimeRemain(), 90);
}

TEST_F(MenuTest, ClosingAnOfferPutsOutItsDeliveryDotAndRefreshesItsCard) {
    const std::string desk = "Dec_Desk1_1002";
    SetGoods("goods_vip", 300);
    Order(desk);
    RedPointManager& dots = RedPointManager::Instance();
    Tap("Btn_Menu");
    Until(desk + "/Deliver");
    EXPECT_TRUE(WaitFor([&] { return dots.IsRedPointActive(RedPointGroup::DeliverComplete, desk); }, 120));

    Tap(desk);
    Until("Steps/HasBuy");
    Tap("StackPop_BuyFitment/Close");
    Gone("StackPop_BuyFitment");
    EXPECT_FALSE(dots.IsRedPointActive(RedPointGroup::DeliverComplete, desk));
    // The menu was open beneath the popup all along, so its card has to change without being
    // opened anew.
    Until(desk + "/HasBuy", 0);
}

TEST_F(MenuTest, OnlyOneDeliveryIsHurriedForFree) {
    Order("Dec_Desk1_1002");
    Order("Dec_PC1_1002");
    // The free turn is marked on this popup's delivery alone. The first hurry therefore finishes
    // within half a second, while the second has to show an advert.
    OpenOffer("Dec_Desk1_1002", "StackPop_BuyFitment").GetDeliverText().freeAdFlag = true;
    Play("tap Hurry\nuntil Steps/HasBuy 0.5\ntap StackPop_BuyFitment/Close");

    OpenOffer("Dec_PC1_1002", "StackPop_BuyFitment");
    Play("tap Hurry\nuntil HouseAdvert 2");
}

} // namespace
} // namespace quorin
