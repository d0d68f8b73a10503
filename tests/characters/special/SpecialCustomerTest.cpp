/*
 * Sends special visitors into a furnished hall and checks how their roles answer taps, what they
 * drop or offer, and when the next one may come. Several roles take their numbers from string
 * parameters in GameSettings, which the tests set before the visitor is spawned or his offer is
 * asked for. Visitor returns a reference once the role has taken over, and tests that spawn in a
 * loop see the last visitor gone before the next. Popup visits are played as scripts, while award
 * rules are called directly on the role classes.
 */
#include "characters/customers/CustomerFactory.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/movement/AStarAgentForCharacter.h"
#include "characters/special/HallSpecialCustomerObserver.h"
#include "characters/special/SpCusController.h"
#include "characters/special/SpecialCustomerNode.h"
#include "characters/special/SpecialCustomer_Overwrite_Template.h"
#include "characters/special/roles/ClassTeacher.h"
#include "characters/special/roles/OfferVisitors.h"
#include "config/people/CustomerCfgs.h"
#include "config/settings/GameSettings.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/goods/GoodsIDs.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "hall/decorations/HallDecController.h"
#include "hall/floor/DropAwardNode.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "support/GameTest.h"
#include "support/TableRows.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/progress/SpriteSliderBar.h"

#include <vector>

namespace quorin {
namespace {

class SpecialCustomerTest : public GameTest {
protected:
    SpecialCustomerTest() { Options().game.settings.Set("language", "en"); }

    void SetUp() override {
        GameTest::SetUp();
        Play("hall\nfurnish 2\nregulars\nwait 1");
    }

    static GameSetting& Settings() { return App::Get<GameSettings>().Setting(); }

    static std::int64_t CoinsOnFloor() {
        std::int64_t coins = 0;
        // A picked drop can still be among the instances, so it is left out of the sum.
        for (const auto& drop : DropAwardNode::AllInstance())
            if (!drop->HasPicked())
                coins += drop->GetGoods().Count();
        return coins;
    }

    /// Brings him in, well away from the door, and waits until his role has taken over.
    Ref<SpecialCustomerNode> Visitor(const std::string& id) {
        const Ref<SpecialCustomerNode> visitor = GameFactoryManager::CustomerFactory().SpawnSpecialCustom(id);
        visitor->NavAgent().SetPosition({0, -2, 0});
        // The reference, the role and the role's link to its customer are tested in this order
        // because each is reached through the one before.
        WaitFor([&] { return visitor && visitor->GetRole() && visitor->GetRole()->SpCustomer(); });
        return visitor;
    }
};

TEST_F(SpecialCustomerTest, EachTapTakesAHitPointUntilTheLastSendsHimAway) {
    struct Case {
        std::string hitPoints;
        std::vector<float> barAfterTaps;
    };
    // The bar shows the share of hit points left: three points give 2/3, 1/3 and 0, and a single
    // point goes straight to 0.
    for (const Case& c : {Case{"1", {0}}, Case{"3", {2 / 3.f, 1 / 3.f, 0}}}) {
        SCOPED_TRACE(c.hitPoints);
        Settings().SpCusBegParams = {c.hitPoints, "100"};
        const Ref<SpecialCustomerNode> beggar = Visitor("special_cus_2004");
        const auto role = beggar->GetRole();
        EXPECT_TRUE(SpCusController::IsBegInScene());
        EXPECT_TRUE(HallDecController::Instance().IsSmelly());

        for (std::size_t tap = 0; tap < c.barAfterTaps.size(); ++tap) {
            // Checked ahead of each tap, so leaving too early fails the test just as not leaving
            // does.
            EXPECT_FALSE(role->HasExit());
            role->SetExpelPerson();
            EXPECT_FLOAT_EQ(beggar->SliderBar().GetFillamount(), c.barAfterTaps[tap]);
        }
        // Leaving, he takes his smell along, and hits change nothing more.
        EXPECT_TRUE(role->HasExit());
        EXPECT_FALSE(beggar->SliderBar().GetNode().IsActive());
        EXPECT_FALSE(SpCusController::IsBegInScene());
        role->SetExpelPerson();
        EXPECT_FALSE(beggar->SliderBar().GetNode().IsActive());
        // The next case asks whether a beggar is in the scene at all, so this one gets up to 60
        // seconds to disappear first.
        WaitFor([&] { return !beggar; }, 60);
    }
}

TEST_F(SpecialCustomerTest, ThePCBreakersRingGoesOutOnlyWhenHeIsSentAway) {
    struct Case {
        std::string breaks;
        bool isTappedAway;
        bool ringAfter;
    };
    // With "0" he leaves unprompted within the half second and keeps his ring lit. With "3" a
    // single hit sends him away and puts it out.
    for (const Case& c : {Case{"0", false, true}, Case{"3", true, false}}) {
        SCOPED_TRACE(c.breaks);
        Settings().SpCusMagnetoParams = {"1", c.breaks};
        const Ref<SpecialCustomerNode> breaker = Visitor("special_cus_2007");
        if (c.isTappedAway)
            breaker->GetRole()->SetExpelPerson();
        Wait(0.5);
        ASSERT_TRUE(breaker->GetRole()->HasExit());
        // The ring hangs on his own node, so this has to be read while he is on his way out and
        // not yet gone.
        EXPECT_EQ(breaker->GetNode().FindDescendant("SpCus_2007_Ring")->Get<SpriteRenderer>()->IsEnabled(),
                  c.ringAfter);
        WaitFor([&] { return !breaker; }, 60);
    }
}

TEST_F(SpecialCustomerTest, TheRichManForgetsTapsMadeWhileHisCoinsAreFalling) {
    struct Case {
        double secondsBetweenTaps;
        std::int64_t coinsAfterThreeTaps;
    };
    Settings().SpCusRichManParams = {"100", "5", "2"};
    // One answered tap brings 10 coins. At 0.2 seconds apart the second and third tap fall into
    // the first shower and are lost, which leaves 10; at one second apart all three count, which
    // makes 30.
    for (const Case& c : {Case{0.2, 10}, Case{1, 30}}) {
        SCOPED_TRACE(c.secondsBetweenTaps);
        const Ref<SpecialCustomerNode> richMan = Visitor("special_cus_2006");
        Wait(6);
        // Coins of the earlier case may still lie on the floor, so each case measures only what
        // its own taps add.
        const std::int64_t before = CoinsOnFloor();
        for (int tap = 0; tap < 3; ++tap) {
            richMan->onClick();
            Wait(c.secondsBetweenTaps);
        }
        Wait(1);
        EXPECT_EQ(CoinsOnFloor() - before, c.coinsAfterThreeTaps);
        richMan->GetNode().Destroy();
        // Destroy does not act at once as DestroyNow does, so a step is run before the next rich
        // man is spawned.
        Step();
    }
}

TEST_F(SpecialCustomerTest, TheLiveSellerOffersCoinsByIncomeAndMembersByShareWithinTheirCaps) {
    // The malformed parameters below raise errors on purpose, and this lets them through.
    Allow("配置表");
    GoodsBagUtility::VIP().Add(200);
    const std::int64_t income =
        HallDecController::Instance().GetPurchasedAwardTotal(AffectTypeEnum::placeAward);
    // Without income the first case would expect an offer of zero coins and prove nothing about
    // the rate.
    ASSERT_GT(income, 0);
    struct Case {
        std::vector<std::string> params;
        std::vector<DefaultGoods> offer;
    };
    // Each part reads as rate and cap. The first multiplies the income, so "30:7" is held at 7.
    // The second is a percentage of the 200 members: "5:100" gives 10, "5:3" is held at 3 and
    // "1:3" gives 2. A rate of 0 drops the coins from the offer instead of listing none.
    const Case cases[] = {
        {{"30:1000000", "5:100"},
         {DefaultGoods(GoodsIDs::kCoin, income * 30), DefaultGoods(GoodsIDs::kVIP, 10)}},
        {{"30:7", "5:3"}, {DefaultGoods(GoodsIDs::kCoin, 7), DefaultGoods(GoodsIDs::kVIP, 3)}},
        {{"0:7", "1:3"}, {DefaultGoods(GoodsIDs::kVIP, 2)}},
        // A malformed part is left out, with an error.
        {{"30", "5:100"}, {DefaultGoods(GoodsIDs::kVIP, 10)}},
        {{"30:7:9"}, {}},
    };
    for (const Case& c : cases) {
        Settings().SpCus2003Params = c.params;
        const std::vector<DefaultGoods> offer = SpecialCustomer_Overwrite_DaiHuo::GetAward();
        // The sizes must match before the loop below, which uses one index for both lists.
        ASSERT_EQ(offer.size(), c.offer.size()) << c.params.front();
        for (std::size_t i = 0; i < offer.size(); ++i) {
            EXPECT_EQ(offer[i].goodsID, c.offer[i].goodsID);
            EXPECT_EQ(offer[i].Count(), c.offer[i].Count());
        }
    }
}

TEST_F(SpecialCustomerTest, TheDeliveryMansAdvertGrantsTheParcelThatHisPopupShows) {
    // Worked out before the visit, and the advert must still grant the same amount, so nothing on
    // the way may change it.
    const std::vector<DefaultGoods> parcel = SpecialCustomer_Overwrite_SongHuoYuan::GetAward();
    ASSERT_EQ(parcel.size(), 1u);
    EXPECT_GE(parcel.front().Count(), 300);
    const std::int64_t before = GoodsBagUtility::Coin().GetGoodsCount();
    Play("special special_cus_2005\n"
         "until special_cus_2005/Bubbles/Styles/ExclamationBubble\n"
         "tap special_cus_2005/Bubbles/Styles/ExclamationBubble\n"
         "until Pop_SpCus_Salesman\n"
         "tap Btn_Advert\n"
         "gone Pop_SpCus_Salesman\n");
    EXPECT_EQ(GoodsBagUtility::Coin().GetGoodsCount(), before + parcel.front().Count());
}

TEST_F(SpecialCustomerTest, WithFewerThanThreeKindsToHideAmongTheTeacherLeavesWithoutAGame) {
    // The third customer has no Tags, which leaves two kinds to hide among where the game needs
    // three.
    SetRows<CustomerCfgs>(R"(
        {"ID": "cus_1001", "ItemPrefab": "Role_Cus_1001", "LikeGameIDs": ["pcgame_1001"], "Tags": [{"TagIDs": ["Clue_Orange"]}]},
        {"ID": "cus_1002", "ItemPrefab": "Role_Cus_1002", "LikeGameIDs": ["pcgame_1001"], "Tags": [{"TagIDs": ["Clue_White"]}]},
        {"ID": "cus_1003", "ItemPrefab": "Role_Cus_1003", "LikeGameIDs": ["pcgame_1001"]},
        {"ID": "special_cus_2009", "ItemPrefab": "Role_Sp_2009", "ExitTalk2": "Cus_Teacher_SentOff"})");
    // Runs after the rows are replaced, so the factories are set up with the new customers.
    GameFactoryManager::Instance().Init();
    Play("special special_cus_2009\n"
         "until special_cus_2009/Bubbles/Styles/ExclamationBubble\n"
         "tap special_cus_2009/Bubbles/Styles/ExclamationBubble\n"
         "sees I shall be back\n"
         "gone special_cus_2009/TapArea 30");
    EXPECT_FALSE(PopManager::Instance().GetActive(PopName::Pop_FindStudent));
}

TEST_F(SpecialCustomerTest, TheTeachersAwardFollowsTheVipRoomsIncomeWithinLimits) {
    // Five per unit of income, held between 1 and 2000. So 0 still gives 1, 120 gives 600, 400
    // reaches the upper limit exactly and 90000 goes no further.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {0, 1}, {1, 5}, {120, 600}, {400, 2000}, {90000, 2000}};
    for (const auto& [perMinute, award] : cases)
        EXPECT_EQ(SpecialCustomer_Overwrite_BanZhuRen::GetAwardCount(perMinute), award) << perMinute;
}

TEST_F(SpecialCustomerTest, ArrivalsAvoidTheLastVisitorAndStopAtTheDailyQuota) {
    auto& observer = App::Get<HallSpecialCustomerObserver>();
    auto& visits = GameDataManager::DailyUserData().DailySpecialCustomer_;
    // The hall may already have let visitors in today, so the limit is set from the current count
    // and leaves room for exactly four more.
    Settings().SpCusComeLimitPerDay = visits.todayAutoApearCount + 4;
    // Five of them are unlocked at this many members.
    GoodsBagUtility::VIP().Set(130, MathOperator::SetValue);
    // Visits made earlier in the day are wiped, so they have no part in who is chosen below.
    for (auto& [id, record] : visits.dailySpCusInfo)
        record.ComeTimes = 0;

    std::vector<std::string> arrivals;
    for (int visit = 0; visit < 4; ++visit) {
        ASSERT_TRUE(observer.GenericSpCustomer());
        // Read right after each arrival, while the newcomer is the last in the list.
        arrivals.push_back(GameFactoryManager::CustomerFactory().SpecialCustomers().back()->GetID());
    }
    // The four arrivals have used up the quota, so a fifth is refused.
    EXPECT_FALSE(observer.GenericSpCustomer());
    // Only neighbours are compared: a visitor may come again later, but not twice in a row.
    for (std::size_t i = 1; i < arrivals.size(); ++i)
        EXPECT_NE(arrivals[i], arrivals[i - 1]);
}

} // namespace
} // namespace quorin
