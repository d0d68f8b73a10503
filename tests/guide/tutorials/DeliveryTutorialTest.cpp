/*
 * Plays the tutorial that hurries a player's first delivery, from the purchase to the furniture
 * standing in the hall. The fixture first gets through the opening tutorial, marks the other
 * tutorials as done and hands out goods, so that the delivery tutorial is the one left to run. The
 * tests then buy through the interface and let a follower obey the guide.
 */
#include "config/hall/HallDecoratCfgs.h"
#include "engine/scene/FrameClock.h"
#include "guide/manager/GuideManager.h"
#include "playtest/EnterGame.h"
#include "playtest/Follower.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "support/GameTest.h"

#include <string>

namespace quorin {
namespace {

constexpr double kDeliveryPatience = 300;

/// A player who has just finished his first customer, with money for better furniture.
class DeliveryTutorialTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        EnterGameAsNewcomer(*this);
        Follower(*this).Follow(kDeliveryPatience);
        // The members bring tutorials of their own, which are not the point here.
        for (const GuideGroupType other : EnumValues<GuideGroupType>())
            if (other != GuideGroupType::Deliver)
                GuideManager::Instance().GetModel()->SetGuideComplete(EnumName(other));
        // The goods come last, so that the first tutorial is played with only what a newcomer
        // owns.
        Play("dismiss\n give goods_gold 20000\n give goods_vip 300\n give item3001 2");
    }

    // Starts from the hall with the menu closed, and returns without waiting for the delivery.
    void Buy(const std::string& decoration) {
        Tap("Btn_Menu");
        Tap(decoration);
        Tap("Buy");
    }

    // HasGuide tells whether the tutorial is recorded as done, not whether it is running.
    static bool IsFinished() { return GuideManager::Instance().HasGuide(GuideGroupType::Deliver); }
};

struct Purchase {
    std::string decoration;
    /// Already owned, so that the decoration asks for materials besides coins.
    std::string owned;
    // The popup expected after the purchase, which also serves as the name of the test case.
    std::string popup;
};

class DeliveryTutorialPopupTest : public DeliveryTutorialTest,
                                  public testing::WithParamInterface<Purchase> {};

TEST_P(DeliveryTutorialPopupTest, HurriesTheFirstDeliveryForFreeInEitherPurchasePopup) {
    const Purchase& purchase = GetParam();
    if (!purchase.owned.empty()) {
        GameDataManager::HallDecorationUserData().AddDec(purchase.owned, false);
        GameDataManager::HallDecorationUserData().SaveData();
    }
    // Read before the purchase, so that the time measured covers the tapping and the tutorial as
    // well and still has to stay below the delivery time.
    const double boughtAt = App::Get<FrameClock>().Time();
    Buy(purchase.decoration);
    Until(purchase.popup);
    Follower(*this).Follow(kDeliveryPatience);

    EXPECT_TRUE(IsFinished());
    EXPECT_TRUE(GameDataManager::HallDecorationUserData().IsUsed(purchase.decoration));
    // Hurried, not waited for.
    EXPECT_LT(App::Get<FrameClock>().Time() - boughtAt,
              GameDataManager::HallDecoratCfgs().FindConfig(purchase.decoration)->DeliverSecond);
}

// The first desk needs nothing beforehand. The second is bought with the first already owned,
// which leads to the other popup.
INSTANTIATE_TEST_SUITE_P(Popups, DeliveryTutorialPopupTest,
                         testing::Values(Purchase{"Dec_Desk1_1002", "", "StackPop_BuyFitment"},
                                         Purchase{"Dec_Desk1_1003", "Dec_Desk1_1002",
                                                  "StackPop_BuyFitment2"}),
                         [](const auto& info) { return info.param.popup; });

TEST_F(DeliveryTutorialTest, WithoutAPurchasePopupItEndsUnrecordedAndComesWithTheNextDelivery) {
    GuideManager& guide = GuideManager::Instance();
    // Started by hand with no purchase popup open. It has to give up within two seconds without
    // being recorded, since a recorded tutorial would not come back at the real purchase below.
    ASSERT_TRUE(guide.StartGuide(GuideGroupType::Deliver));
    EXPECT_TRUE(WaitFor([&] { return guide.IsIdle(); }, 2));
    EXPECT_FALSE(IsFinished());
    // The player may have closed it before the tutorial could start.
    Tap("Btn_Menu");
    // Closed again because Buy begins with the menu button.
    Tap("Pop_Menu/Close");

    Buy("Dec_Desk1_1002");
    Follower(*this).Follow(kDeliveryPatience);
    EXPECT_TRUE(IsFinished());
}

} // namespace
} // namespace quorin
