/*
 * Draws many times from small hand-written tables and compares the distinct results with the exact
 * set the rules allow, which catches a forbidden result as well as one that can no longer occur.
 * SetRows fills the table that App::Get returns and Claim reads, while ParseRows gives loose rows
 * whose own draw methods are called. Claim and Describe turn a draw into a string that a set can
 * compare.
 */
#include "config/esports/ESportsMatchCfgs.h"
#include "config/esports/SponsorCfgs.h"
#include "config/hall/HardwareGameMatCfgs.h"
#include "config/hall/InBagItemCfgs.h"
#include "support/AppTest.h"
#include "support/TableRows.h"

#include <gmock/gmock.h>
#include <set>

namespace quorin {

namespace {

using testing::ElementsAre;

// Large enough that a possible result is practically sure to turn up: of six equally likely ones,
// a given one is missed 300 times with a chance of (5/6)^300, under 10^-23.
constexpr int kDraws = 300;

class TableDrawTest : public AppTest {
protected:
    TableDrawTest() {
        SetRows<InBagItemCfgs>(R"({"ID": "shard", "ItemType": "ShopMgrDebris"}, {"ID": "coins"})");
    }

    /// Every different result of many draws.
    template <class Draw>
    static std::set<std::string> Outcomes(Draw draw) {
        std::set<std::string> outcomes;
        for (int i = 0; i < kDraws; ++i)
            outcomes.insert(draw());
        return outcomes;
    }

    static std::string Describe(const std::vector<DefaultAward>& awards) {
        std::string text;
        for (const DefaultAward& award : awards)
            text += award.goodsID + award.goodsCount;
        return text;
    }

    /// The ids of a claim of three, sorted.
    static std::string Claim() {
        std::string ids;
        for (const SponsorCfg* sponsor :
             App::Get<SponsorCfgs>().GetRandSponsor(ESportsSponsorType::NormalSponsor, 3))
            ids += sponsor->ID;
        // The draw order is random; unsorted, "csc" and "scc" would count as two results instead
        // of one "ccs".
        std::ranges::sort(ids);
        return ids;
    }
};

TEST_F(TableDrawTest, AClaimHoldsOneShardAtMost) {
    // Only s is a shard, so it may come once. The Pow of z is no number and x has another
    // SponsorType, so neither is drawn.
    SetRows<SponsorCfgs>(R"({"ID": "s", "SponsorType": "NormalSponsor", "GoodsID": "shard", "Pow": "10"},
        {"ID": "z", "SponsorType": "NormalSponsor", "GoodsID": "coins", "Pow": "abc"},
        {"ID": "c", "SponsorType": "NormalSponsor", "GoodsID": "unlisted", "Pow": "10"},
        {"ID": "x", "SponsorType": "ExclusiveSponsor", "GoodsID": "coins", "Pow": "10"})");

    EXPECT_THAT(Outcomes(Claim), ElementsAre("ccc", "ccs"));
}

TEST_F(TableDrawTest, ASponsorWithNothingButShardsRepeatsThem) {
    SetRows<SponsorCfgs>(R"({"ID": "s", "SponsorType": "NormalSponsor", "GoodsID": "shard", "Pow": "1"})");

    EXPECT_EQ(Claim(), "sss");
}

TEST_F(TableDrawTest, AClaimComesUpShortRatherThanNeverEnding) {
    // A sponsor without shards exists here, so the limit of one shard holds, but its Pow of 0
    // keeps it from being drawn. After s nothing is left, and the claim ends with one id instead
    // of three.
    SetRows<SponsorCfgs>(R"({"ID": "c", "SponsorType": "NormalSponsor", "GoodsID": "coins", "Pow": "0"},
        {"ID": "s", "SponsorType": "NormalSponsor", "GoodsID": "shard", "Pow": "5"})");
    EXPECT_EQ(Claim(), "s");

    SetRows<SponsorCfgs>("");
    EXPECT_EQ(Claim(), "");
    EXPECT_EQ(m_Log->Take("NormalSponsor"), 1);
}

TEST_F(TableDrawTest, PracticePaysOneAwardPerIndexInTheirOrder) {
    // Index 1 pays a or b and index 2 pays c, although c is listed first. The range 0 to 0 makes b
    // pay nothing, which leaves "c1" or "c2" alone; a gives 3 or 4, both ends included.
    const auto rows = ParseRows<ESportsMatchCfgs>(R"({"ID": "m", "PracticeMaxGetItem": 2, "Practice": [
        {"ID": "m", "MayGetGoods": "c", "AwardIndex": 2},
        {"ID": "m", "MayGetGoods": "a", "AwardIndex": 1, "RandomCount": ["3", "4"]},
        {"ID": "m", "MayGetGoods": "b", "AwardIndex": 1, "RandomCount": ["0", "0"]},
        {"ID": "other", "MayGetGoods": "x"}]})");

    EXPECT_THAT(Outcomes([&] { return Describe(rows[0].GetPracticeAwards()); }),
                ElementsAre("a3c1", "a3c2", "a4c1", "a4c2", "c1", "c2"));
}

TEST_F(TableDrawTest, SingleAwardsComeFromTheShownEntries) {
    // The hidden entry has a Weight of 50 but no IsShow, so it must not turn up.
    const auto rows = ParseRows<ESportsMatchCfgs>(R"({"ID": "m", "Practice": [
        {"ID": "m", "MayGetGoods": "a", "IsShow": 1, "RandomCount": ["3", "4"]},
        {"ID": "m", "MayGetGoods": "b", "IsShow": 1}, {"ID": "m", "MayGetGoods": "hidden", "Weight": 50}]})");

    EXPECT_THAT(Outcomes([&] { return Describe(rows[0].BringGoodsGetPracticeAwards()); }),
                ElementsAre("a8", "b10"));
    EXPECT_THAT(Outcomes([&] { return Describe(rows[0].HardwareGetPracticeAwards()); }),
                ElementsAre("a3", "b10"));
}

TEST_F(TableDrawTest, AHeavyEntryNearlyAlwaysComesFirst) {
    const auto rows = ParseRows<ESportsMatchCfgs>(R"({"Practice": [{"Weight": 0}, {"Weight": 9}]})");
    int heavyFirst = 0;
    for (int i = 0; i < kDraws; ++i)
        heavyFirst +=
            ESportsMatchCfg_Practice::GetRandomList(rows[0].GetPracticesByID()).front()->Weight == 9;

    // The order is weighted, not sorted, so the entry of weight 0 may still lead in up to 29 of
    // the 300 draws.
    EXPECT_GT(heavyFirst, kDraws * 9 / 10);
}

TEST_F(TableDrawTest, TheFinalIsNotPractisedUnlessItIsTheOnlyMatch) {
    const auto rows = ParseRows<ESportsMatchCfgs>(
        R"({"Matches": [{"MatchTimes": "1"}, {"MatchTimes": "2"}, {"MatchTimes": "3"}]},
        {"Matches": [{"MatchTimes": "1"}]}, {})");

    EXPECT_THAT(Outcomes([&] { return rows[0].GetRandomMathcByID()->MatchTimes; }), ElementsAre("1", "2"));
    EXPECT_EQ(rows[1].GetRandomMathcByID()->MatchTimes, "1");
    EXPECT_EQ(rows[2].GetRandomMathcByID(), nullptr);
}

TEST_F(TableDrawTest, ADigFindsOnlyMaterialsWithWeightOrElseTheLast) {
    // Only slots 2 and 3 of the first row have weight. The second row has none, so its draw falls
    // through to slot 4.
    const auto rows = ParseRows<HardwareGameMatCfgs>(
        R"({"Pow2": 1, "GoodsCount2": 2, "Pow3": 1, "GoodsCount3": 3}, {"GoodsCount4": 4})");
    const auto dig = [](const HardwareGameMatCfg& odds) {
        const DefaultGoods found = odds.GetGoodsByPowRandom();
        return found.goodsID + " x" + found.goodsCount;
    };

    EXPECT_THAT(Outcomes([&] { return dig(rows[0]); }), ElementsAre("item2002 x2", "item2003 x3"));
    EXPECT_EQ(dig(rows[1]), "item2004 x4");
}

} // namespace

} // namespace quorin
