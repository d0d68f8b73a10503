/*
 * Shows the shards of a debris pool in a scrolling grid. SetData turns each config row into its
 * goods id, and a cell gets such an id back through UpdateItem, which looks up the picture, name
 * and frame itself.
 */
#include "subbranch/rivals/Stack_SubbranchDebrisScrollView.h"

#include "config/hall/InBagItemCfgs.h"
#include "config/subbranch/ShopManagerCfgs.h"
#include "core/language/ToLanguage.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "subbranch/managers/SubbranchShopManagerView.h"
#include "ui/popups/StackPopManager.h"
#include "ui/widgets/goods/BagGrid.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(Stack_SubbranchDebrisScrollView)
REGISTER_COMPONENT(SubbranchDebrisShardCell)

Ref<Stack_SubbranchDebrisScrollView>
Stack_SubbranchDebrisScrollView::Open(const std::vector<PKDebrisPoolCfg>& list) {
    const auto grid = StackPopManager::Instance().Open<Stack_SubbranchDebrisScrollView>(
        StackPopEnum::Stack_SubbranchDebrisScrollView);
    if (grid)
        grid->SetData(list);
    return grid;
}

void Stack_SubbranchDebrisScrollView::SetData(const std::vector<PKDebrisPoolCfg>& list) {
    ItemDatas shards;
    for (const PKDebrisPoolCfg& row : list)
        shards.emplace_back(row.DebrisID);
    m_ScrollView->SetData(std::move(shards), 0);
}

void SubbranchDebrisShardCell::UpdateItem(int, const std::any& data) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, so such a cell hides its frame and stops.
    const auto* debris = std::any_cast<std::string>(&data);
    m_Frame->GetNode().SetActive(debris != nullptr);
    if (!debris)
        return;
    const ShopManagerCfg* manager = GameDataManager::ShopManagerCfgs().GetShopManagerCfgByGoodsID(*debris);
    const InBagItemCfg* item = GameDataManager::InBagItemCfgs().FindConfig(*debris);
    // The rank falls back to 0 when no manager belongs to the shard. Icon and name try the
    // manager, then the bag item, and end at the mystery picture and the bare id.
    m_Frame->SetSprite(SubbranchShopManagerLooks::NearestRankSprite(manager ? manager->Rank : 0));
    m_Face->SetSprite(manager ? manager->IconResName : item ? item->IconResName : "mystery");
    m_Name->SetText(manager ? ToLanguage(manager->Name) : item ? ToLanguage(item->NameID) : *debris);
}

} // namespace quorin
