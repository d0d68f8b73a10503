/*
 * Rebuilds a node's children as one cell for each of the goods. SetGoods drops null entries and
 * passes the rest to SetGoodsNoCheck, which clears the old cells, adds new ones in order and, if
 * FitWidth_ is set, scales the row. Rendering_ lists the current cells in the order of the goods.
 */
#include "ui/widgets/goods/GoodsItemsGroup.h"

#include "config/hall/InBagItemCfgs.h"
#include "economy/rules/ConsumeHelper.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "ui/widgets/goods/GoodsItems.h"

namespace quorin {

REGISTER_COMPONENT(GoodsItemsGroup)

void GoodsItemsGroup::SetGoods(std::vector<DefaultGoods> goods) {
    std::erase_if(goods, ConsumeHelper::IsNull);
    SetGoodsNoCheck(goods);
}

void GoodsItemsGroup::SetGoodsNoCheck(const std::vector<DefaultGoods>& goods) {
    ClearAllInstances();
    for (const DefaultGoods& each : goods)
        AddCell(each);
    if (FitWidth_)
        FitToWidth();
}

void GoodsItemsGroup::FitToWidth() {
    const Ref<LineLayout> line = GetNode().Get<LineLayout>();
    const float room = GetNode().GetSize().x;
    const float needed = line ? line->Measure(kHorizontal) : 0;
    // With a width of 300 and cells that need 400 the scale is 0.75. A row that fits, or a node
    // without a LineLayout, goes back to 1, which undoes the shrinking for an earlier, longer row.
    GetNode().SetScale(needed > room && needed > 0 ? room / needed : 1.0f);
}

void GoodsItemsGroup::ClearAllInstances() {
    Rendering_.clear();
    for (const Ref<Node>& child : GetNode().GetChildren()) {
        // Until the end of the frame it would still take room beside the new cells.
        child->SetActive(false);
        child->Destroy();
    }
}

void GoodsItemsGroup::AddCell(const IGoods& goods) {
    const auto* item = dynamic_cast<const InBagItemCfg*>(GetGoodsConfig(goods.GetGoodsID()));
    // Worked out before the cell is filled, so that the goods that turn the flag on are already
    // shown by it.
    _showByBigNum |= item && item->IsBigNumber();

    Node& cell = App::Get<Assets>().GetTemplate(AwardPrefab_).Instantiate(GetNode(), Activity::Active);
    cell.SetName(goods.GetGoodsID());
    Rendering_.push_back(cell.Get<GoodsItems>());
    Rendering_.back()->SetGoods(goods, _showByBigNum);
}

} // namespace quorin
