/*
 * Prepares three bag windows for sampling, each under its window's name with a callback that
 * brings it up on demand.
 */
#include "economy/goods/GoodsBagUtility.h"
#include "engine/text/Text.h"
#include "playtest/GameDriver.h"
#include "playtest/ScreenSample.h"
#include "screens/bag/Bottom_Bag.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/widgets/goods/BagGrid.h"
#include "ui/widgets/goods/GoodsItems.h"

namespace quorin {
namespace {

void FillBag() {
    for (const char* id : {"item1001", "item1002", "item1003", "item1005", "item2001", "item3001"})
        GoodsBagUtility::GetGoods(id).Add(7);
}

const ScreenSample kBagSample("Pop_Bag", [](GameDriver&) {
    FillBag();
    PopManager::Instance().Open(PopName::Pop_Bag);
});

// item3001 is one of the six kinds that FillBag adds, so the window opens on an item the player
// owns.
const ScreenSample kBagItemSample("StackPop_InBagItem", [](GameDriver&) {
    FillBag();
    GoodsItems::ShowIntroduce("item3001");
});

// The bag is not filled here, because the grid is handed its goods directly: item1004 and
// goods_chip are not among those FillBag adds.
const ScreenSample kItemsGridSample("StackPop_ItemsGrid_4", [](GameDriver&) {
    const auto grid =
        StackPopManager::Instance().Open<StackPop_ItemsGrid_4>(StackPopEnum::StackPop_ItemsGrid_4);
    grid->GetTopic().SetTextId(TextId("UI_Bag_Consumables"));
    grid->GetBagGrid().SetData(
        {DefaultGoods("item1001", 5), DefaultGoods("item1004", 2), DefaultGoods("goods_chip", 40)}, 12);
});

} // namespace
} // namespace quorin
