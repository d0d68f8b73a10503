#include "characters/services/UseGoodsRealizeFilter.h"
#include "characters/services/UseGoodsRealize_ReleaseTrainTime.h"
#include "config/esports/GoodsAffectInESportsCfgs.h"
#include "support/SavedGameTest.h"
#include "support/TableRows.h"

#include <gmock/gmock.h>
#include <map>
#include <typeinfo>

namespace quorin {

namespace {

constexpr const char* kTrainingItem = "item_test_training";
constexpr const char* kPlainItem = "item_test_plain";

class TestTrainingItem final : public UseGoodsRealize_ReleaseTrainTime {
public:
    TestTrainingItem() : UseGoodsRealize_ReleaseTrainTime(kTrainingItem) {}
};
REALIZE_GOODS(TestTrainingItem, kTrainingItem)

class TestPlainItem final : public IUseConsumeRealize {
public:
    bool CanUse() override { return true; }
    bool Use() override { return true; }
};
REALIZE_GOODS(TestPlainItem, kPlainItem)

/// The wing, as far as the items see it: one open area, and who trains where for how long.
struct SampleTraining final : TrainingInProgress {
    std::optional<ESportsAreaTypeEnum> GetOpenTrainingArea() const override { return openArea; }
    bool HasTrainee(ESportsAreaTypeEnum area) const override { return secondsLeft.contains(area); }
    bool ShortenTraining(ESportsAreaTypeEnum area, std::int64_t seconds) override {
        if (!HasTrainee(area))
            return false;
        secondsLeft[area] -= seconds;
        return true;
    }

    std::optional<ESportsAreaTypeEnum> openArea;
    std::map<ESportsAreaTypeEnum, std::int64_t> secondsLeft;
};

class UseGoodsRealizeTest : public SavedGameTest {
protected:
    UseGoodsRealizeTest() {
        SetRows<GoodsAffectInESportsCfgs>(R"({"ID": "item_test_training", "ReduceTrainTime": "60"})");
        App::Provide<TrainingInProgress>(m_Training);
    }

    std::shared_ptr<SampleTraining> m_Training = std::make_shared<SampleTraining>();
    UseGoodsRealizeFilter m_Filter;
};

TEST_F(UseGoodsRealizeTest, AnItemIsMadeAfreshForEachUseAndOnlyIfBound) {
    EXPECT_FALSE(m_Filter.Find("item1006"));
    EXPECT_FALSE(m_Filter.Find("goods_gold"));
    const auto first = m_Filter.Find(kPlainItem);
    const auto second = m_Filter.Find(kPlainItem);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(m_Filter.Find<TestPlainItem>(kPlainItem));
    EXPECT_FALSE(m_Filter.Find<TestPlainItem>("item1006"));
    EXPECT_THROW(m_Filter.Find<TestTrainingItem>(kPlainItem), std::bad_cast);
}

TEST_F(UseGoodsRealizeTest, ATrainingItemCutsTheTrainingInTheOpenAreaAlone) {
    using enum ESportsAreaTypeEnum;
    struct Case {
        std::optional<ESportsAreaTypeEnum> openArea;
        bool canUse;
    };
    for (const Case& each :
         {Case{std::nullopt, false}, Case{Nil, false}, Case{TacticArea, false}, Case{TrophyArea, true}}) {
        m_Training->openArea = each.openArea;
        m_Training->secondsLeft = {{TrophyArea, 100}, {SponsorArea, 100}};
        m_Messages->shown.clear();
        const auto item = m_Filter.Find(kTrainingItem);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->CanUse(), each.canUse);
        EXPECT_EQ(item->Use(), each.canUse);
        EXPECT_EQ(m_Training->secondsLeft[TrophyArea], each.canUse ? 40 : 100);
        EXPECT_EQ(m_Training->secondsLeft[SponsorArea], 100);
        EXPECT_EQ(m_Messages->shown.empty(), each.canUse);
    }
}

} // namespace

} // namespace quorin
