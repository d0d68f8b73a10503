/*
 * Checks the widgets that show prices, costs, awards and the bag by giving them goods and reading
 * the words in their labels. Prices and awards are pushed in by a call, while the cost cell also
 * has to follow later changes of the bag without being set again. Several tests hide a widget in
 * between, because what it shows must be right again as soon as it returns.
 */
#include "core/language/ToLanguage.h"
#include "economy/goods/GoodsBagUtility.h"
#include "ui/widgets/WidgetTest.h"
#include "ui/widgets/goods/BagGrid.h"
#include "ui/widgets/goods/GoodsItems.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {

namespace {

using GoodsWidgetsTest = WidgetTest;

TEST_F(GoodsWidgetsTest, APriceOffersATopUpOnlyForASmallShortfall) {
    auto& button = Make<PreinstallButton>("PriceButton", Activity::Inactive);
    const struct {
        int held;
        bool canFix;
        const char* missing;
    } cases[] = {{799, false, "201"}, {800, true, "200"}, {999, true, "1"}, {1000, false, ""}};
    // The price is 1000 and the share 0.8, so a top-up is offered from 800 held upwards. With 799
    // the shortfall of 201 is still shown but not offered; with 1000 nothing is missing and the
    // answer is false as well.
    for (const auto& [held, canFix, missing] : cases) {
        // Empty until the callback answers, and an empty optional equals neither true nor false,
        // so a callback that is never called fails the check.
        std::optional<bool> verdict;
        button.MSetPriceWithFixCoin(1000, held, "", "icon_coin", 0.8f,
                                    {&button, [&verdict](bool answer) { verdict = answer; }}, "{0}");
        EXPECT_EQ(verdict, canFix) << held;
        EXPECT_EQ(Words(button, "Shortfall"), missing);
    }
    button.SetPrice(0, "", "icon_chip");
    EXPECT_EQ(Words(button, "Price"), "<Sprite=icon_chip/> " + ToLanguage("UI_Button_Free"));
}

TEST_F(GoodsWidgetsTest, APriceButtonReportsATapOnceInAnyLook) {
    auto& button = Make<PreinstallButton>("PriceButton");
    int taps = 0;
    button.onClick.Add(&button, [&taps] { ++taps; });
    Tap("PriceButton");
    button.GetNode().SetActive(false);
    // Set while the button is hidden, so the disabled look first appears when it is shown again.
    // That look must report its tap too, which makes two in all.
    button.SetDisableText("Gallery_Action");
    button.GetNode().SetActive(true);
    Tap("PriceButton");
    EXPECT_EQ(taps, 2);
}

TEST_F(GoodsWidgetsTest, ACostFollowsTheBagEvenAcrossBeingHidden) {
    auto& cell = Make<GoodsItems>("CostCell");
    const BagGoodsOperation planks = GoodsBagUtility::GetGoods("item3001");
    cell.SetGoods(DefaultGoods("item3001", 5));
    planks.Add(2);
    // The cell is not set again after the bag changes. The 2 is coloured because it is short of 5;
    // at 5 of 5 below the colour is gone.
    EXPECT_EQ(Words(cell, "Count"), "<Color=#FF1D72>2</Color>/5");

    cell.GetNode().SetActive(false);
    planks.Add(3);
    cell.GetNode().SetActive(true);
    EXPECT_EQ(Words(cell, "Count"), "5/5");
}

TEST_F(GoodsWidgetsTest, ARowSkipsEmptyGoodsAndKeepsAbbreviatingAfterDiamonds) {
    auto& row = Make<GoodsItemsGroup>("AwardRow");
    // An amount of 0 gets no cell, but -1 gets one with an empty count, so four goods make three
    // cells.
    row.SetGoods({{"goods_gold", 1500}, {"goods_chip", 0}, {"goods_exp", -1}, {"goods_diamond", 2500}});
    ASSERT_EQ(row.GetCells().size(), 3);
    EXPECT_EQ(Words(row, "goods_gold/Count"), "1,500");
    EXPECT_EQ(Words(row, "goods_exp/Count"), "");
    EXPECT_EQ(Words(row, "goods_diamond/Count"), "2.5K");

    // The same 1500 that read "1,500" beside the diamonds now reads "1.5K": the row goes on
    // abbreviating once it has held diamonds.
    row.SetGoods({{"goods_gold", 1500}});
    Step();
    EXPECT_EQ(row.GetNode().ChildCount(), 1);
    EXPECT_EQ(Words(row, "Count"), "1.5K");
}

TEST_F(GoodsWidgetsTest, TheBagIsPaddedToItsCapacityInRowsOfFour) {
    auto& grid = Make<BagGrid_4>("BagGrid");
    grid.SetData(ItemDatas(10, std::string("item1001")), 30);
    // 30 places in rows of four make seven full rows and one of 2. The ten items end at index 9,
    // which is row 2, column 1, so the place right after it is the first empty one.
    ASSERT_EQ(grid.GetRows().size(), 8);
    EXPECT_EQ(grid.GetRows().back().size(), 2);
    EXPECT_TRUE(grid.GetRows()[2][1].has_value());
    EXPECT_FALSE(grid.GetRows()[2][2].has_value());
}

} // namespace

} // namespace quorin
