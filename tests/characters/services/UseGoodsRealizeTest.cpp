/*
 * Checks how a goods ID becomes a usable item: REALIZE_GOODS binds a class to the ID, the filter
 * makes an instance, and the instance answers CanUse and Use. Training items learn which area to
 * work on from the provided OpenTrainingArea, played here by a sample page, and take their seconds
 * from the effect table. The first fixture works with test items and its own row; the second
 * checks the shipped items, what they cost and what the player is told.
 */
#include "characters/services/UseGoodsRealizeFilter.h"
#include "characters/services/UseGoodsRealize_ReleaseTrainTime.h"
#include "config/esports/GoodsAffectInESportsCfgs.h"
#include "economy/goods/GoodsBagUtility.h"
#include "save/GameDataManager.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "support/SavedGameTest.h"
#include "support/TableRows.h"

#include <gmock/gmock.h>
#include <typeinfo>

namespace quorin {

namespace {

constexpr const char* kTrainingItem = "item_test_training";
constexpr const char* kPlainItem = "item_test_plain";

class TestTrainingItem final : public UseGoodsRealize_ReleaseTrainTime {
public:
    TestTrainingItem() : UseGoodsRealize_ReleaseTrainTime(kTrainingItem) {}
};
// Bound at namespace scope, so the filter knows the class without a registration step in any test.
REALIZE_GOODS(TestTrainingItem, kTrainingItem)

class TestPlainItem final : public IUseConsumeRealize {
public:
    bool CanUse() override { return true; }
    bool Use() override { return true; }
};
REALIZE_GOODS(TestPlainItem, kPlainItem)

/// The wing's training page, as far as the items see it.
struct SampleTrainingPage final : OpenTrainingArea {
    std::optional<ESportsAreaTypeEnum> GetOpenTrainingArea() const override { return openArea; }

    // Empty until a test sets it, which stands for no training page being open.
    std::optional<ESportsAreaTypeEnum> openArea;
};

class UseGoodsRealizeTest : public SavedGameTest {
protected:
    UseGoodsRealizeTest() {
        // These 60 seconds are behind the 40 that the tests expect to remain of 100.
        SetRows<GoodsAffectInESportsCfgs>(R"({"ID": "item_test_training", "ReduceTrainTime": "60"})");
        // The fixture keeps the same object, so a test can still change the open area after it has
        // been provided.
        App::Provide<OpenTrainingArea>(m_Page);
    }

    /// Puts a member into training in the area, for so many seconds.
    TeamMemberTrainInfo& Train(const std::string& id, ESportsAreaTypeEnum area, std::int64_t seconds) {
        // Calling this again for the same id overwrites the area and the end time, which resets
        // the member between cases.
        TeamMemberUserData& team = GameDataManager::TeamMemberUserData();
        team.AddTeamMember(id);
        TeamMemberTrainInfo& training = team.Find(id)->TrainInfo;
        training.trainTargetType = EnumName(area);
        training.CompleteTimestamp = Now() + seconds;
        return training;
    }

    std::shared_ptr<SampleTrainingPage> m_Page = std::make_shared<SampleTrainingPage>();
    UseGoodsRealizeFilter m_Filter;
};

TEST_F(UseGoodsRealizeTest, AnItemIsMadeAfreshForEachUseAndOnlyIfBound) {
    EXPECT_FALSE(m_Filter.Find("item1006"));
    EXPECT_FALSE(m_Filter.Find("goods_gold"));
    const auto first = m_Filter.Find(kPlainItem);
    const auto second = m_Filter.Find(kPlainItem);
    ASSERT_TRUE(first && second);
    // Both instances are alive at this point, so different addresses prove two objects and not one
    // address used again.
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(m_Filter.Find<TestPlainItem>(kPlainItem));
    EXPECT_FALSE(m_Filter.Find<TestPlainItem>("item1006"));
    // An unbound ID gives an empty result, but a bound one asked for as the wrong class throws.
    EXPECT_THROW(m_Filter.Find<TestTrainingItem>(kPlainItem), std::bad_cast);
}

TEST_F(UseGoodsRealizeTest, ATrainingItemCutsTheTrainingInTheOpenAreaAlone) {
    using enum ESportsAreaTypeEnum;
    struct Case {
        std::optional<ESportsAreaTypeEnum> openArea;
        bool canUse;
    };
    // Nil is a set value and must still act like no page at all. TacticArea is open but has no
    // trainee. TrophyArea has one, so 100 - 60 leaves 40 there, while the sponsor's 100 stays
    // untouched in all four cases.
    for (const Case& each :
         {Case{std::nullopt, false}, Case{Nil, false}, Case{TacticArea, false}, Case{TrophyArea, true}}) {
        TeamMemberTrainInfo& trophy = Train("member_trophy", TrophyArea, 100);
        TeamMemberTrainInfo& sponsor = Train("member_sponsor", SponsorArea, 100);
        m_Page->openArea = each.openArea;
        m_Messages->shown.clear();
        const auto item = m_Filter.Find(kTrainingItem);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->CanUse(), each.canUse);
        EXPECT_EQ(item->Use(), each.canUse);
        EXPECT_EQ(trophy.CompleteTimestamp - Now(), each.canUse ? 40 : 100);
        EXPECT_EQ(sponsor.CompleteTimestamp - Now(), 100);
        // A refusal must tell the player something, and a success stays silent.
        EXPECT_EQ(m_Messages->shown.empty(), each.canUse);
    }
}

/// The shipped items, with their own rows of the effect table.
class TrainingItemsTest : public SavedGameTest {
protected:
    TrainingItemsTest() { App::Provide<OpenTrainingArea>(m_Page); }

    std::shared_ptr<SampleTrainingPage> m_Page = std::make_shared<SampleTrainingPage>();
    UseGoodsRealizeFilter m_Filter;
};

TEST_F(TrainingItemsTest, EachBagItemCutsTheTrainingByItsOwnSeconds) {
    const std::pair<const char*, std::int64_t> items[] = {
        {"item1001", 60}, {"item1002", 300}, {"item1003", 900}, {"item1004", 1800}, {"item1005", 3600}};
    TeamMemberUserData& team = GameDataManager::TeamMemberUserData();
    team.AddTeamMember("member_tactic");
    TeamMemberTrainInfo& training = team.Find("member_tactic")->TrainInfo;
    training.trainTargetType = EnumName(ESportsAreaTypeEnum::TacticArea);
    m_Page->openArea = ESportsAreaTypeEnum::TacticArea;
    for (const auto& [id, seconds] : items) {
        SCOPED_TRACE(id);
        // Set anew for each item so the cuts do not add up, and well above the largest cut of 3600
        // so none is clipped.
        training.CompleteTimestamp = Now() + 10000;
        const auto item = m_Filter.Find<UseGoodsRealize_ReleaseTrainTime>(id);
        ASSERT_TRUE(item);
        EXPECT_NE(item.get(), m_Filter.Find(id).get());
        EXPECT_TRUE(item->Use());
        EXPECT_EQ(training.CompleteTimestamp - Now(), 10000 - seconds);
    }
}

TEST_F(TrainingItemsTest, AnItemIsKeptWhenTheTrainingHasNoTimeLeftToCut) {
    struct Case {
        const char* what;
        /// Seconds left of the training; none for a free area.
        std::optional<std::int64_t> left;
        // Also decides the stock: 3 falls to 2 when the item is used and stays at 3 when it is
        // refused.
        bool used;
        std::int64_t leftAfter;
        const char* told;
    };
    // item1001 cuts 60 seconds.
    for (const Case& c :
         {Case{"running", 100, true, 40, nullptr}, Case{"nearly over", 50, true, 0, nullptr},
          Case{"over, its claim waiting", 0, false, 0, "This training is over: collect its experience first"},
          Case{"nobody there", std::nullopt, false, 0, "Nobody is training here yet"}}) {
        TeamMemberUserData& team = GameDataManager::TeamMemberUserData();
        team.AddTeamMember("member_tactic");
        TeamMemberTrainInfo& training = team.Find("member_tactic")->TrainInfo;
        training.trainTargetType = c.left ? EnumName(ESportsAreaTypeEnum::TacticArea) : "";
        training.hasAwardsInAreaType = training.trainTargetType;
        // A missing time becomes 0, the same end time as in the finished case. The two different
        // messages must therefore come from the area fields set above and not from the clock.
        training.CompleteTimestamp = Now() + c.left.value_or(0);
        m_Page->openArea = ESportsAreaTypeEnum::TacticArea;
        m_Messages->shown.clear();
        GoodsBagUtility::GetGoods("item1001").Set(3, MathOperator::SetValue);
        // The operation is not handed a filter as the other tests use m_Filter, so one is provided
        // through App.
        App::Provide<UseGoodsRealizers>(std::make_shared<UseGoodsRealizeFilter>());

        EXPECT_EQ(UseConsumeGoodsItemOperation("item1001", 1).Use(), c.used) << c.what;
        EXPECT_EQ(GoodsBagUtility::GetGoods("item1001").GetGoodsCount(), c.used ? 2 : 3) << c.what;
        // With 50 seconds left a cut of 60 may put the end 10 seconds into the past; the lower
        // limit of 0 accepts that as well as an end at this moment.
        EXPECT_EQ(std::max<std::int64_t>(0, training.CompleteTimestamp - Now()), c.leftAfter) << c.what;
        if (c.told)
            EXPECT_THAT(m_Messages->shown, testing::ElementsAre(c.told)) << c.what;
        else
            EXPECT_TRUE(m_Messages->shown.empty()) << c.what;
    }
}

TEST_F(TrainingItemsTest, AnItemUsedWithoutTheTrainingPageOpenTellsThePlayerNobodyTrains) {
    const auto item = m_Filter.Find("item1003");
    ASSERT_TRUE(item);
    // The item is bound and found, yet openArea was never set. Asking CanUse is enough to bring up
    // the message, without any call to Use.
    EXPECT_FALSE(item->CanUse());
    EXPECT_THAT(m_Messages->shown, testing::ElementsAre("Nobody is training here yet"));
}

} // namespace

} // namespace quorin
