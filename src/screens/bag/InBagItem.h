#pragma once

#include "core/base/GameBase.h"
#include "economy/goods/Goods.h"
#include "ui/pages/IScrollViewItem.h"

#include <optional>

namespace quorin {

class Button;
class GoodsItems;
struct OnBagGoodsItemCountChangedArgs;

/// One slot of the bag: the goods that it holds follow the bag, and a tap describes them. Its data is
/// goods, a goods id (shown with what the bag holds of it), or nothing for an empty slot.
class InBagItem : public GameBase, public IScrollViewItem {
public:
    void UpdateItem(int index, const std::any& data) override;
    const std::optional<DefaultGoods>& GetCatchGoods() const { return m_CacheGoods; }

private:
    FIELDS(ItemAnchor_, Button_, Goods_, IsListenerItemAmountChanged_, ShowUseStackPopWhenClick_)

    void OnEnable() override;
    void OnDisable() override;
    void Show(const DefaultGoods& goods);
    void ToggleContent(bool isShown);
    void OnBagChanged(const OnBagGoodsItemCountChangedArgs& change);
    void OnClicked();

    Ref<Node> ItemAnchor_;
    Ref<Button> Button_;
    /// Draws the icon, the count and a shard's badge.
    Ref<GoodsItems> Goods_;
    bool IsListenerItemAmountChanged_ = true;
    /// Whether the description offers to use the goods.
    bool ShowUseStackPopWhenClick_ = false;
    std::optional<DefaultGoods> m_CacheGoods;
};

} // namespace quorin
