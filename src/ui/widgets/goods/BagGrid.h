#pragma once

#include "core/base/GameBase.h"
#include "ui/pages/IScrollViewItem.h"

namespace quorin {

class RecyclingList;

/// A scrolling bag of four slots to the row.
class BagGrid_4 : public GameBase {
public:
    static constexpr int kBagCapacity = -1;

    /// Empty slots follow the goods, up to `capacity`.
    void SetData(ItemDatas goods, int capacity = kBagCapacity);
    void UpdateData();
    const std::vector<ItemDatas>& GetRows() const { return GoodsListFormated_; }

private:
    FIELDS(ScrollView_)

    Ref<RecyclingList> ScrollView_;
    std::vector<ItemDatas> GoodsListFormated_;
};

/// One row of a `BagGrid_4`.
class BagGrid_Horizontal_4 : public Component {
public:
    void SetData(const ItemDatas& row);

private:
    FIELDS(Items_)

    /// Each holds an `IScrollViewItem`, on itself or below.
    std::vector<Ref<Node>> Items_;
};

} // namespace quorin
