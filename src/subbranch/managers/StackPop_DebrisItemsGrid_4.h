#pragma once

#include "economy/goods/Goods.h"
#include "engine/tween/Tween.h"
#include "subbranch/rivals/SubbranchShopManagerUtility.h"
#include "ui/pages/IScrollViewItem.h"
#include "ui/popups/StackPopBase.h"

#include <string>
#include <vector>

namespace quorin {

class GoodsItems;
class Text;
class BagGrid_4;
class UIButton;

/// The shards that a hire can draw, the highest rank first; those whose condition does not hold yet are
/// covered and say why. The first opening of a game explains the draw.
class StackPop_DebrisItemsGrid_4 : public StackPopBase {
public:
    static Ref<StackPop_DebrisItemsGrid_4> Open(std::vector<SubbranchShopManagerDebrisModel> pool);
    static Ref<StackPop_DebrisItemsGrid_4> ShowMorePop(std::vector<SubbranchShopManagerDebrisModel> pool) {
        return Open(std::move(pool));
    }

private:
    FIELDS(m_Topic, BagGrid_, m_InfoMask, m_InfoPanel, m_InfoButton, m_HideInfoButton)

    void OnEnable() override;
    void OnDisable() override;
    void Opened() override;
    void ShowInfo();
    void HideInfo();

    Ref<Text> m_Topic;
    /// Rows of four, padded with empty cells to 24.
    Ref<BagGrid_4> BagGrid_;
    Ref<Node> m_InfoMask;
    Ref<Node> m_InfoPanel;
    Ref<UIButton> m_InfoButton;
    Ref<UIButton> m_HideInfoButton;
    Tween m_InfoTween;
};

/// A shard that a hire can draw, and why it is covered, if it is.
struct DebrisPoolEntry {
    DefaultGoods goods;
    /// Empty for one that can be drawn now.
    std::string lockedText;
};

/// One cell of that grid: its data is a `DebrisPoolEntry`. A tap on the cover says why it is there.
class SubbranchDebrisPoolCell : public Component, public IScrollViewItem {
public:
    void UpdateItem(int index, const std::any& data) override;

private:
    FIELDS(m_Shard, m_Goods, m_Lock)

    void OnCreate() override;

    Ref<Node> m_Shard;
    Ref<GoodsItems> m_Goods;
    Ref<UIButton> m_Lock;
    std::string m_LockedText;
};

} // namespace quorin
