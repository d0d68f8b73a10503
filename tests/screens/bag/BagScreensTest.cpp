/*
 * Checks what the bag popup and the goods detail popup draw against the counts held in
 * GoodsBagUtility. The fixture stocks the bag before each test, so the popup opens on known goods.
 * The tests then tap through the HUD and read either a page's whole grid, flattened into a list of
 * ids, or the count drawn in a single slot. The last test passes the bag by and opens the detail
 * popup straight from a goods id.
 */
#include "economy/goods/GoodsBagUtility.h"
#include "screens/hud/HudTest.h"
#include "ui/widgets/goods/BagGrid.h"
#include "ui/widgets/goods/GoodsItems.h"

namespace quorin {
namespace {

class BagScreensTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        GoodsBagUtility::VIP().Add(50);
        // item1003 goes in with a count of zero and must not take a slot: the first page is
        // expected to hold item1002 and 99 empty slots.
        for (const auto& [id, count] : {std::pair("item1002", 3),
                                        {"item2001", 5},
                                        {"item1003", 0},
                                        {"itemShopMgr3001", 2},
                                        {"goods_chip", 9}})
            GoodsBagUtility::GetGoods(id).Add(count);
    }

    /// The goods ids in the page's slots, "" for an empty one.
    std::vector<std::string> SlotsOf(std::string_view page) {
        std::vector<std::string> slots;
        for (const ItemDatas& row : Until(Format("{0}/Grid", page)).Get<BagGrid_4>()->GetRows())
            for (const std::any& slot : row)
                slots.push_back(slot.has_value() ? std::any_cast<DefaultGoods>(slot).GetGoodsID() : "");
        return slots;
    }
};

TEST_F(BagScreensTest, EachTabHoldsOnlyItsKindAndPadsTheBagWithEmptySlots) {
    Play("tap Btn_Bag");
    std::vector<std::string> supplies = SlotsOf("ConsumablesPage");
    ASSERT_EQ(supplies.size(), 100);
    EXPECT_EQ(supplies.front(), "item1002");
    EXPECT_EQ(std::ranges::count(supplies, ""), 99);

    Play("tap Tag_2");
    std::vector<std::string> materials = SlotsOf("MaterialsPage");
    EXPECT_EQ(materials.front(), "item2001");
    EXPECT_EQ(std::ranges::count(materials, ""), 99);
}

TEST_F(BagScreensTest, ASlotFollowsTheBagAndAnEmptiedOneIsGone) {
    Play("tap Btn_Bag");
    EXPECT_EQ(TextOf("ConsumablesPage/Grid/Content/Row_0/Slot1/Cell/Frame/Count"), "3");
    // The bag stays open, so 3 + 4 has to reach the slot already drawn.
    GoodsBagUtility::GetGoods("item1002").Add(4);
    Wait(0.1);
    EXPECT_EQ(TextOf("ConsumablesPage/Grid/Content/Row_0/Slot1/Cell/Frame/Count"), "7");
    GoodsBagUtility::GetGoods("item1002").ReleaseItem(7);
    Wait(0.1);
    EXPECT_FALSE(IsShown("ConsumablesPage/Grid/Content/Row_0/Slot1/Cell/Frame"));
}

TEST_F(BagScreensTest, TheDetailAbbreviatesOnlyTheCurrenciesThatItIsToldTo) {
    GoodsBagUtility::Diamond().Add(12345);
    // Coins are set, not added, so an opening balance cannot spoil the exact 12345 below.
    GoodsBagUtility::Coin().Set(12345, MathOperator::SetValue);
    for (const auto& [id, shown] :
         {std::pair("goods_diamond", "拥有：12.3K"), {"goods_gold", "拥有：12345"}}) {
        GoodsItems::ShowIntroduce(id);
        EXPECT_EQ(TextOf("StackPop_InBagItem/Body/Bottom/Owned/Label"), shown) << id;
        Play("tap StackPop_InBagItem/Close\ngone StackPop_InBagItem");
    }
}

} // namespace
} // namespace quorin
