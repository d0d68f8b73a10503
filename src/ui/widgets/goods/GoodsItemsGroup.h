#pragma once

#include "economy/goods/Goods.h"
#include "engine/base/AssetName.h"
#include "engine/scene/Component.h"

namespace quorin {

class GoodsItems;

/// Fills its node with one cell for each of some goods.
class GoodsItemsGroup : public Component {
public:
    /// Leaves out goods whose count is 0.
    void SetGoods(std::vector<DefaultGoods> goods);
    void SetGoodsNoCheck(const std::vector<DefaultGoods>& goods);

    void SetAwards(const std::ranges::range auto& awards) { SetGoods(ToGoods(awards)); }
    void SetConsume(const std::ranges::range auto& consume) { SetGoods(ToGoods(consume)); }

    /// Removes every child, cell or not.
    void ClearAllInstances();
    const std::vector<Ref<GoodsItems>>& GetCells() const { return Rendering_; }

private:
    FIELDS(AwardPrefab_, _showByBigNum, FitWidth_)

    void AddCell(const IGoods& goods);
    void FitToWidth();

    TemplateName AwardPrefab_;
    /// Goods that are always abbreviated turn this on for good.
    bool _showByBigNum = false;
    /// A row of more cells than its width holds is drawn smaller as a whole, rather than past its frame.
    bool FitWidth_ = false;
    std::vector<Ref<GoodsItems>> Rendering_;
};

} // namespace quorin
