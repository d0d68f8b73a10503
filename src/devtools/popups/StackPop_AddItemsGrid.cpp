#include "devtools/popups/StackPop_AddItemsGrid.h"

#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/SubbranchFactory.h"
#include "config/hall/InBagItemCfgs.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/controls/Button.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/root/ScreenNames.h"
#include "ui/widgets/goods/BagGrid.h"
#include "ui/widgets/goods/GoodsItems.h"

#include <algorithm>
#include <set>

namespace quorin {

REGISTER_COMPONENT(StackPop_AddItemsGrid)
REGISTER_COMPONENT(AddInBagItem)

Ref<StackPop_AddItemsGrid> StackPop_AddItemsGrid::Open() {
    const Ref<StackPop_AddItemsGrid> pop =
        StackPopManager::Instance().Open<StackPop_AddItemsGrid>(StackPopEnum::StackPop_AddItemsGrid);
    if (pop)
        pop->SetData();
    return pop;
}

void StackPop_AddItemsGrid::SetData() {
    std::vector<const InBagItemCfg*> rows = GameDataManager::InBagItemCfgs().GetListCopy();
    std::stable_partition(rows.begin(), rows.end(),
                          [](const InBagItemCfg* row) { return row->IsShopMgrDebris(); });
    ItemDatas goods;
    std::set<std::string, std::less<>> taken;
    for (const InBagItemCfg* row : rows)
        if (taken.insert(row->ID).second)
            goods.emplace_back(DefaultGoods(row->ID, GoodsBagUtility::GetGoods(row->ID).GetGoodsCount()));
    BagGrid_->SetData(std::move(goods), Capacity(static_cast<int>(rows.size())));
}

void AddInBagItem::UpdateItem(int, const std::any& data) {
    // The grid's own fill shows plain counts, as the bag's cells do; a tap shows them shortened.
    if (const auto* goods = std::any_cast<DefaultGoods>(&data)) {
        m_CacheGoods = *goods;
        Goods_->SetGoods(*goods);
        return ToggleItemVisible(true);
    }
    // An empty slot at the grid's end. Rows are reused as the grid scrolls, so whatever this cell
    // showed before belongs to another row and must not stay, or be given by a tap.
    SetGoods(std::nullopt);
}

void AddInBagItem::OnClickItem1() {
    if (!m_CacheGoods)
        return;
    const std::string id = m_CacheGoods->GetGoodsID();
    GameFactoryManager::SubbranchFactory().AddAndShowGetItem(
        {DefaultGoods(id, StackPop_AddItemsGrid::kGrant)}, true, false);
    // Read back from the bag: a shard may have become its manager instead.
    SetGoods(DefaultGoods(id, GoodsBagUtility::GetGoods(id).GetGoodsCount()));
}

void AddInBagItem::SetGoods(const std::optional<DefaultGoods>& goods) {
    m_CacheGoods = goods;
    if (!goods)
        return ToggleItemVisible(false);
    const InBagItemCfg* row = GameDataManager::InBagItemCfgs().FindConfig(goods->GetGoodsID());
    Goods_->SetGoods(*goods, row && row->IsBigNumber());
    ToggleItemVisible(true);
}

void AddInBagItem::ToggleItemVisible(bool isVisible) {
    if (ItemAnchor_->IsActive() != isVisible)
        ItemAnchor_->SetActive(isVisible);
    Button_->SetInteractable(isVisible);
}

void AddInBagItem::OnEnable() {
    Button_->onClick.Add(this, &AddInBagItem::OnClickItem1);
}

void AddInBagItem::OnDisable() {
    if (Button_)
        Button_->onClick.Remove(this, &AddInBagItem::OnClickItem1);
}

} // namespace quorin
