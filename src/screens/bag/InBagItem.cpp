/*
 * Shows one slot's goods and keeps a copy of them, which is what later bag changes and taps work
 * from. Data arrives through UpdateItem, either as goods with their own count or as an id whose
 * count is looked up in the bag. The listeners live only while the slot is enabled.
 */
#include "screens/bag/InBagItem.h"

#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/text/Conversions.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/controls/Button.h"
#include "engine/scene/Register.h"
#include "ui/popups/StackPopManager.h"
#include "ui/root/UIManager.h"
#include "ui/widgets/goods/GoodsItems.h"

namespace quorin {

REGISTER_COMPONENT(InBagItem)

void InBagItem::UpdateItem(int, const std::any& data) {
    // Forgetting the goods matters as much as hiding them: a reused slot would otherwise still
    // react to changes of the item it held before.
    if (!data.has_value()) {
        m_CacheGoods.reset();
        return ToggleContent(false);
    }
    if (const auto* goods = std::any_cast<DefaultGoods>(&data))
        return Show(*goods);
    if (const auto* id = std::any_cast<std::string>(&data))
        return Show(DefaultGoods(*id, GoodsBagUtility::GetGoods(*id).GetGoodsCount()));
    ToggleContent(true);
}

void InBagItem::OnEnable() {
    Button_->onClick.Add(this, &InBagItem::OnClicked);
    if (IsListenerItemAmountChanged_)
        MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChanged, this, &InBagItem::OnBagChanged);
}

void InBagItem::OnDisable() {
    Button_->onClick.Remove(this, &InBagItem::OnClicked);
    MEventCentre::RemoveListener(this);
}

void InBagItem::Show(const DefaultGoods& goods) {
    m_CacheGoods = goods;
    Goods_->SetGoods(goods);
    ToggleContent(true);
}

// The button follows the content, so an empty slot cannot be tapped.
void InBagItem::ToggleContent(bool isShown) {
    if (ItemAnchor_->IsActive() != isShown)
        ItemAnchor_->SetActive(isShown);
    Button_->SetInteractable(isShown);
}

// The event brings the new count, so the bag is not asked again. At a count of 0 the slot stays
// visible with its goods, and a tap then gives the message instead of the description.
void InBagItem::OnBagChanged(const OnBagGoodsItemCountChangedArgs& change) {
    if (m_CacheGoods && m_CacheGoods->GetGoodsID() == change.goodsID)
        Show(DefaultGoods(change.goodsID, change.currentCount));
}

void InBagItem::OnClicked() {
    if (!m_CacheGoods)
        return;
    if (ToLong(m_CacheGoods->GetGoodsCount()) == 0)
        return UIManager::ShowMessageCenter("Msg_NoInbagItem");
    const Ref<StackPopBase> pop = StackPopManager::Instance().Open(StackPopEnum::StackPop_InBagItem);
    if (!pop)
        return;
    // The cast is to a reference, so a popup registered under this name must implement
    // GoodsIntroduction, or the cast throws std::bad_cast.
    auto& introduction = dynamic_cast<GoodsIntroduction&>(*pop);
    introduction.SetID(m_CacheGoods->GetGoodsID());
    introduction.SetUseButton(ShowUseStackPopWhenClick_);
}

} // namespace quorin
