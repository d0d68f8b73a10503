/*
 * Hires, places, levels and draws shop managers against a saved game in which ChengDu is already
 * open. Shards reach a test either through the factory, which can turn one into a hire, or
 * straight into the goods bag, where they are just a count. The actions then change the shared
 * manager records, and the tests read the effect back from those records, from the floor's income
 * and from the returned outcome. A placement test therefore builds its floor and hires its
 * managers before it calls Assign.
 */
#include "config/subbranch/ShopManagerCfgs.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "engine/base/App.h"
#include "save/records/daily/DailyUserData.h"
#include "standins/StandIns.h"
#include "standins/native/AnalyticsRecorder.h"
#include "subbranch/rivals/SubbranchShopManagerActions.h"
#include "subbranch/rivals/SubbranchShopManagerUtility.h"
#include "subbranch/rules/ChainStoreFixture.h"
#include "subbranch/rules/SubbranchFormula.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace quorin {
namespace {

namespace Actions = SubbranchShopManagerActions;

/// Serves water bars, which the cafe is not.
constexpr const char* kBarista = "shopMgr3002";
// Goods whose first unit, granted through the factory, hires kManager; later units pay for his
// level-ups.
constexpr const char* kTraineeShard = "itemShopMgr3001";

class SubbranchShopManagerTest : public ChainStoreTest {
protected:
    // The base constructor has run by now, so the chain is open before the shard handler is
    // registered.
    SubbranchShopManagerTest() {
        App::Provide<ShopManagerShards>(std::make_shared<SubbranchShopManagerShards>());
    }

    static SubbranchShopManagerUserData& Managers() {
        return GameDataManager::SubbranchShopManagerUserData();
    }
    // Returns 0 for a manager who is not owned, which no hired one shows here, since a hire starts
    // at level 1.
    static int LevelOf(const std::string& id) {
        const auto* owned = SubbranchShopManagerUtility::GetShopManagerUserData(id);
        return owned ? owned->level : 0;
    }
    // Adds to the bag directly and so never hires, which lets a test stock level-up costs without
    // touching the manager list.
    static void Give(const std::string& goods, std::int64_t count) {
        GoodsBagUtility::GetGoods(goods).Add(count);
    }
    // Takes the route of a real grant, so the first shard of an unowned manager is spent on hiring
    // him.
    static void Shards(const std::string& goods, std::int64_t count) {
        SubbranchFactory{}.AddAndShowGetItem({DefaultGoods(goods, count)});
    }
};

TEST_F(SubbranchShopManagerTest, TheFirstShardHiresTheManagerAndTheRestWaitInTheBag) {
    Shards(kTraineeShard, 3);
    EXPECT_EQ(LevelOf(kManager), 1);
    // Of the 3 shards one became the manager, so 3 - 1 = 2 are left.
    EXPECT_EQ(GoodsBagUtility::GetGoods(kTraineeShard).GetGoodsCount(), 2);
    Shards(kTraineeShard, 1);
    EXPECT_EQ(Managers().mgrs.size(), 1u);
    // He is owned already, so the whole grant is kept: 2 + 1 = 3, and no second record appears.
    EXPECT_EQ(GoodsBagUtility::GetGoods(kTraineeShard).GetGoodsCount(), 3);
}

TEST_F(SubbranchShopManagerTest, APlacedManagersSkillRaisesHisFloorsIncomeByItsLevelsShare) {
    BuiltFloor(0, 0, false);
    Shards(kTraineeShard, 1);
    Shards("itemShopMgr3002", 1);
    // 11 diamonds a cycle; the trainee adds 10 % at level 1, 15 % at 2 and 20 % at 3, truncated.
    EXPECT_EQ(SubbranchFormula::GetPerAwardWithBuff(kChengDu, 0), 11);
    // Level 1 turns 11 into 11 x 1.1 = 12.1, which is cut to 12.
    ASSERT_TRUE(Actions::Assign(kChengDu, 0, kManager).done);
    EXPECT_EQ(SubbranchFormula::GetPerAwardWithBuff(kChengDu, 0), 12);
    // Stocks enough for both level-ups below: the first takes 1 shard, which leaves 2 for the
    // second.
    Give(kTraineeShard, 3);
    Give(GoodsIDs::kDiamond, 1000);
    ASSERT_TRUE(Actions::LevelUp(kManager, false).done);
    ASSERT_TRUE(Actions::LevelUp(kManager, false).done);
    EXPECT_EQ(LevelOf(kManager), 3);
    // Level 3 gives 11 x 1.2 = 13.2, cut to 13.
    EXPECT_EQ(SubbranchFormula::GetPerAwardWithBuff(kChengDu, 0), 13);
    // The barista serves another trade: the floor earns its base again, and the trainee is free.
    const Actions::Outcome swapped = Actions::Replace(kChengDu, 0, kBarista);
    ASSERT_TRUE(swapped.done);
    EXPECT_EQ(Subbranch::GetUsingPlacingShopManager(kChengDu, 0).id, kBarista);
    EXPECT_TRUE(SubbranchShopManagerUtility::GetUsing(kManager).IsNull);
    EXPECT_EQ(SubbranchFormula::GetPerAwardWithBuff(kChengDu, 0), 11);
    // Dismiss takes no city or floor: the manager's id is enough to find his placing, because he
    // can hold only one.
    EXPECT_TRUE(Actions::Dismiss(kBarista).done);
    EXPECT_TRUE(Subbranch::GetUsingPlacingShopManager(kChengDu, 0).IsNull);
}

TEST_F(SubbranchShopManagerTest, AManagerWorksOnOneFloorAndAFloorHoldsOneManager) {
    BuiltFloor(0, 0, false);
    BuiltFloor(1, 0, false);
    Shards(kTraineeShard, 1);
    Shards("itemShopMgr3002", 1);
    ASSERT_TRUE(Actions::Assign(kChengDu, 0, kManager).done);
    // Refused because he already works on floor 0, although floor 1 is empty.
    EXPECT_FALSE(Actions::Assign(kChengDu, 1, kManager).done);
    // A free manager does not push out the one in place; that takes Replace.
    EXPECT_FALSE(Actions::Assign(kChengDu, 0, kBarista).done);
    EXPECT_FALSE(Actions::Replace(kChengDu, 1, kBarista).done); // nobody to replace there
    // Three requests have been refused by now, yet exactly one matching line is in the log.
    EXPECT_EQ(m_Log->Take("失败"), 1);
    EXPECT_FALSE(Actions::Replace(kChengDu, 0, kManager).done); // he works already
    EXPECT_EQ(Managers().placing.size(), 1u);
    EXPECT_EQ(Managers().placing.front().city, "ChengDu");
}

TEST_F(SubbranchShopManagerTest, ALevelUpChecksEveryCostBeforePayingAnyAndNamesTheFirstShort) {
    Shards(kTraineeShard, 1);
    struct Case {
        std::int64_t shards;
        std::int64_t diamonds;
        bool done;
        const char* message;
    };
    // Level 1 asks for 1 shard and 100 diamonds; the shards come first among the costs.
    const Case cases[] = {
        {0, 0, false, "Not enough shards"},
        {0, 500, false, "Not enough shards"},
        {1, 99, false, "Not enough diamonds"},
        {1, 100, true, ""},
    };
    // A successful case raises the level and spends the goods, so each round sets shards, diamonds
    // and level afresh instead of building on the one before.
    for (const Case& c : cases) {
        GoodsBagUtility::GetGoods(kTraineeShard).Set(c.shards, MathOperator::SetValue);
        GoodsBagUtility::Diamond().Set(c.diamonds, MathOperator::SetValue);
        Managers().GetShopManagerByID(kManager)->level = 1;
        const Actions::Outcome outcome = Actions::LevelUp(kManager, false);
        SCOPED_TRACE(testing::Message() << c.shards << " shards, " << c.diamonds << " diamonds");
        EXPECT_EQ(outcome.done, c.done);
        EXPECT_EQ(outcome.message, c.message);
        // A refusal must leave the purse as it was: with 1 shard and 99 diamonds the shards
        // suffice, the diamonds do not, and all 99 remain. Success takes exactly 100.
        EXPECT_EQ(GoodsBagUtility::Diamond().GetGoodsCount(), c.done ? 0 : c.diamonds);
        EXPECT_EQ(LevelOf(kManager), c.done ? 2 : 1);
    }
}

TEST_F(SubbranchShopManagerTest, AnAdStandsInForTheLastThirtyPercentAndTakesAllTheDiamonds) {
    Shards(kTraineeShard, 1);
    Give(kTraineeShard, 1);
    // This counts the adverts still left today, not those already watched.
    GameDataManager::DailyUserData().DailySubbranch_.adLevelUpShopManagerDayCount = 1;
    // The price is 100, so at most 30 may be missing: 70 is just enough and 69 is one short. At
    // 100 nothing is missing and no advert is offered.
    for (const auto& [diamonds, offered] :
         std::map<std::int64_t, bool>{{69, false}, {70, true}, {99, true}, {100, false}}) {
        GoodsBagUtility::Diamond().Set(diamonds, MathOperator::SetValue);
        EXPECT_EQ(Actions::CanTopUpByAd(kManager), offered) << diamonds;
    }
    // With 80 of 100 the advert covers the missing 20, and the 80 held are taken in full.
    GoodsBagUtility::Diamond().Set(80, MathOperator::SetValue);
    ASSERT_TRUE(Actions::LevelUp(kManager, true).done);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(GameDataManager::DailyUserData().DailySubbranch_.adLevelUpShopManagerDayCount, 0);
}

TEST_F(SubbranchShopManagerTest, CompleteShardsCountTheLevelsAtOrAboveTheOwnedOne) {
    const ShopManagerCfg& trainee = *GameDataManager::ShopManagerCfgs().FindConfig(kManager);
    std::int64_t all = 0;
    for (const ShopManagerCfg_Lv& row : trainee.Lv)
        all += std::stoll(row.RankupGoodsCount1);
    // Nobody is hired yet, so the costs of all levels count.
    EXPECT_EQ(SubbranchShopManagerUtility::DebrisStillNeeded(trainee), all);
    EXPECT_FALSE(SubbranchShopManagerUtility::IsDebrisComplete(trainee)); // no bag item at all
    // The hire uses up this shard, so the bag is at zero and the sums below start from there.
    Shards(kTraineeShard, 1);
    // Lv[0] holds the cost of leaving level 1, so at level 3 the first two rows are already paid
    // and drop out.
    Managers().GetShopManagerByID(kManager)->level = 3;
    const std::int64_t fromThree =
        all - std::stoll(trainee.Lv[0].RankupGoodsCount1) - std::stoll(trainee.Lv[1].RankupGoodsCount1);
    EXPECT_EQ(SubbranchShopManagerUtility::DebrisStillNeeded(trainee), fromThree);
    // One shard below the need is still incomplete; the next one reaches it exactly.
    Give(kTraineeShard, fromThree - 1);
    EXPECT_FALSE(SubbranchShopManagerUtility::IsDebrisComplete(trainee));
    Give(kTraineeShard, 1);
    EXPECT_TRUE(SubbranchShopManagerUtility::IsDebrisComplete(trainee));
}

TEST_F(SubbranchShopManagerTest, TheFirstHireGivesTheDefaultManagerAndCompleteManagersDropOutOfTheDraw) {
    InstallStandIns();
    // Counts the recorded events equal to this one, parameters included, so the report of another
    // kind of hire does not match.
    const auto bossHiresTold = [] {
        const AnalyticsRecorder::Event told{.id = "分店招聘", .parameters = {{"招聘类型", "老板特招"}}};
        const auto& events = App::Get<AnalyticsRecorder>().Events();
        return std::count(events.begin(), events.end(), told);
    };
    auto& daily = GameDataManager::DailyUserData().DailySubbranch_;
    // Two hires are allowed today and two normal ones must come before a special hire, so both
    // counters run out on the same call.
    daily.freetimesRemain = 1;
    daily.daytimesRemain = 2;
    Managers().spClaimNeedNormal = 2;
    ASSERT_TRUE(Actions::NormalHire().done);
    EXPECT_EQ(Managers().mgrs.size(), 1u);
    EXPECT_EQ(Managers().mgrs.front().id, kManager);
    EXPECT_EQ(Managers().spClaimNeedNormal, 1);
    // One normal hire is still owed, so the special one is refused and must not be reported
    // either.
    EXPECT_FALSE(Actions::BossHire().done);
    ASSERT_TRUE(Actions::NormalHire().done);
    EXPECT_EQ(Actions::NormalHire().message, "No hires left today. Come back tomorrow");
    EXPECT_EQ(bossHiresTold(), 0) << "a refused special hire is not one";
    ASSERT_TRUE(Actions::BossHire().done);
    // A special hire starts the countdown again from the configured number.
    EXPECT_EQ(Managers().spClaimNeedNormal, Subbranch::Setting().UnlockBossHire);
    EXPECT_EQ(bossHiresTold(), 1);

    // With the trainee's shards complete, only the others are drawn; with all complete, all are.
    const std::vector<SubbranchShopManagerDebrisModel> pool = {
        {.DebrisID = kTraineeShard, .Pow = 100, .count = 1},
        {.DebrisID = "itemShopMgr3002", .Pow = 1, .count = 1}};
    // The trainee outweighs the other entry 100 to 1, so twenty draws without him can hardly be
    // chance: he has to be left out of the pool.
    Give(kTraineeShard, 1000);
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(SubbranchShopManagerUtility::ChooseHire(pool)->DebrisID, "itemShopMgr3002");
    // An empty pool yields no value and one log line instead of a draw.
    EXPECT_FALSE(SubbranchShopManagerUtility::ChooseHire({}).has_value());
    EXPECT_EQ(m_Log->Take("无法抽取碎片"), 1);
}

TEST_F(SubbranchShopManagerTest, TheSkillsTextShowsTheBenefitInPercent) {
    const SubbranchShopManagerSkillLevelModel skill{
        .skillBenefit = 1, .SkillLevel = 1, .m_BenefitMul = 0.05f};
    EXPECT_NE(SubbranchShopManagerUtility::GetSkillFormat2(skill, false).find("5.00"), std::string::npos);
    struct Case {
        float mul;
        int rank;
        int level;
        float multiple;
    };
    // A set m_BenefitMul is added to one: 1 + 0.05 = 1.05. Where it is zero the rank matters: the
    // same level 4 gives 4.0 at rank 3 but 2.0 at rank 7.
    for (const Case& c : {Case{0.05f, 0, 1, 1.05f}, Case{0, 3, 4, 4.0f}, Case{0, 7, 4, 2.0f}}) {
        const SubbranchShopManagerSkillLevelModel model{
            .SkillLevel = c.level, .shopManagerRank = c.rank, .m_BenefitMul = c.mul};
        EXPECT_FLOAT_EQ(model.GetSkillDiamondBenefitMultiple(), c.multiple);
    }
}

} // namespace
} // namespace quorin
