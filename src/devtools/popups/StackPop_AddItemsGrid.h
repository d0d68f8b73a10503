#pragma once

#include "core/base/GameBase.h"
#include "economy/goods/Goods.h"
#include "ui/pages/IScrollViewItem.h"
#include "ui/popups/StackPopBase.h"

#include <optional>

namespace quorin {

class BagGrid_4;
class Button;
class GoodsItems;
class Text;

/// A developer's grid of every bag item of the tables; a tap on a cell gives the player 50 of it.
class StackPop_AddItemsGrid : public StackPopBase {
public:
    static constexpr std::int64_t kGrant = 50;

    static Ref<StackPop_AddItemsGrid> Open();
    /// Shop-manager shards first, then the rest, with empty cells after them.
    void SetData();
    /// Cells: the rows of the table rounded down to fours, and one row more.
    static int Capacity(int rows) { return rows / 4 * 4 + 4; }

private:
    FIELDS(BagGrid_, Topic_)

    Ref<BagGrid_4> BagGrid_;
    OptionalRef<Text> Topic_;
};

/// A cell of that grid. Unlike the bag's own, it does not follow the bag: its count changes when it is
/// tapped, or when the grid is filled again.
class AddInBagItem : public GameBase, public IScrollViewItem {
public:
    void UpdateItem(int index, const std::any& data) override;
    void OnClickItem1();
    void SetGoods(const std::optional<DefaultGoods>& goods);
    void ToggleItemVisible(bool isVisible);
    const std::optional<DefaultGoods>& GetGoods() const { return m_CacheGoods; }

private:
    FIELDS(ItemAnchor_, Button_, Goods_)

    void OnEnable() override;
    void OnDisable() override;

    Ref<Node> ItemAnchor_;
    Ref<Button> Button_;
    /// Draws the icon, the count and a shard's badge.
    Ref<GoodsItems> Goods_;
    std::optional<DefaultGoods> m_CacheGoods;
};

} // namespace quorin
