/*
 * Checks how the two tabs of the collection popup lay out trophies and guests in rows, and how
 * each cell presents its entry. Each test writes the save records or flags first and only then
 * opens the popup, whose cells are read by row and cell path. The expected guest layout is
 * computed from the loaded config, so it holds when guests are added.
 */
#include "config/people/CustomerCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/lifecycle/GameLifecycle.h"
#include "engine/controls/RecyclingList.h"
#include "engine/draw/Image.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/people/CustomerUserData.h"
#include "screens/hud/HudTest.h"

namespace quorin {
namespace {

using CollectionScreensTest = HudTest;

TEST_F(CollectionScreensTest, TrophiesStandTwoToARowWithTheDayOfTheirFirstWin) {
    // Midnight UTC at the start of 29 February 2024. Adding 86,399 gives the last second of that
    // day, so both wins must read 2024-2-29.
    constexpr std::int64_t kLeapDayOf2024 = 1'709'164'800;
    const std::vector<std::pair<const char*, std::int64_t>> wins = {
        {"match_1001", 0}, {"match_1003", kLeapDayOf2024}, {"match_1002", kLeapDayOf2024 + 86'399}};
    // A first win at second 0 still counts as a win and reads 1970-1-1. Three wins fill Row_0 and
    // leave the second cell of Row_1 empty.
    for (const auto& [match, firstWin] : wins)
        GameDataManager::ESportsMatchUserData().MatchHistoryDic_[match] = {match, 1, firstWin};

    Play("tap Btn_Collects\ntap Tag_2");
    EXPECT_EQ(TextOf("Row_0/Cell1/Card/Day"), "1970-1-1");
    EXPECT_EQ(TextOf("Row_0/Cell2/Card/Day"), "2024-2-29");
    EXPECT_EQ(TextOf("Row_1/Cell1/Card/Day"), "2024-2-29");
    EXPECT_FALSE(IsShown("Row_1/Cell2/Card"));
    EXPECT_FALSE(IsShown("TrophiesPage/List/Empty"));
    EXPECT_EQ(TextOf("TrophiesPage/Tag"), "已获得：3/7");
}

TEST_F(CollectionScreensTest, GuestsStandThreeToARowAndTheLastRowKeepsItsSpareCellsEmpty) {
    Play("tap Btn_Collects");
    const std::size_t guests = GameDataManager::CustomerCfgs().DesList().size();
    // Subtracting one first keeps a full last row from pointing past the end: 6 guests give row 1,
    // and 7 give row 2. The list must not be empty, or the unsigned subtraction wraps.
    const std::size_t lastRow = (guests - 1) / 3;
    // The list recycles its rows, so the last one is scrolled into view before its cells are
    // looked up.
    Until("CustomersPage/List").Get<RecyclingList>()->JumpToIndex(static_cast<int>(lastRow));
    Wait(0.1);
    // With 7 guests the last row is 2 and 7 - 6 = 1, so only Cell1 is shown.
    for (std::size_t cell = 0; cell < 3; ++cell)
        EXPECT_EQ(IsShown(Format("CustomersPage/List/Content/Row_{0}/Cell{1}", lastRow, cell + 1)),
                  cell < guests - lastRow * 3)
            << cell;
}

TEST_F(CollectionScreensTest, AGuestWhoNeverCameIsAShapeExceptForAStoreReviewer) {
    const auto& guests = GameDataManager::CustomerCfgs().DesList();
    // The guest with the lowest Order is the one expected in the first cell, wherever the config
    // lists it.
    const CustomerCfg& first = *std::ranges::min_element(guests, {}, &CustomerCfg::Order);
    const struct {
        bool hasCome;
        bool isUnderReview;
        std::string name;
        ImageEffect look;
    } cases[] = {{true, false, ToLanguage(first.NameID), ImageEffect::None},
                 {false, false, "???", ImageEffect::Silhouette},
                 {false, true, "???", ImageEffect::None}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("come {0}, review {1}", c.hasCome, c.isUnderReview));
        GameDataManager::CustomerUserData().GetOrNewCustomer(first.ID)->IsCome = c.hasCome;
        // Both conditions are set while the popup is closed; each round ends by closing it, so the
        // next one opens on the new values.
        GameLifecycle::SetTapTapCheck(c.isUnderReview);
        Play("tap Btn_Collects");
        EXPECT_EQ(TextOf("CustomersPage/List/Content/Row_0/Cell1/Name"), c.name);
        EXPECT_EQ(Until("CustomersPage/List/Content/Row_0/Cell1/Well/Icon", 0).Get<Image>()->GetEffect(),
                  c.look);
        Play("tap Pop_Collection/Close\ngone Pop_Collection");
    }
    // The flag is static and would otherwise outlast this test.
    GameLifecycle::SetTapTapCheck(false);
}

} // namespace
} // namespace quorin
