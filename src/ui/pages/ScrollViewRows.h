#pragma once

#include "core/base/GameBase.h"
#include "ui/pages/IScrollViewItem.h"

namespace quorin {

// Rows that hold cells. The data of such a row is an ItemDatas, one entry for each cell.

/// A row that is itself a RecyclingList.
class ScrollViewSubView : public GameBase, public IScrollViewItem {
public:
    void UpdateItem(int index, const std::any& data) override;
    int CurrentRenderingDataIndex() const { return CurrentRenderingDataIndex_; }
    const ItemDatas& RenderCfgs() const { return RenderCfgs_; }

private:
    ItemDatas RenderCfgs_;
    int CurrentRenderingDataIndex_ = 0;
};

/// A row with a fixed set of cells below it.
class ScrollViewSubGroup : public GameBase, public IScrollViewItem {
public:
    void UpdateItem(int index, const std::any& data) override;
    int CurrentRenderingDataIndex() const { return CurrentRenderingDataIndex_; }
    const ItemDatas& Data() const { return Data_; }

private:
    ItemDatas Data_;
    int CurrentRenderingDataIndex_ = 0;
    std::vector<Ref<IScrollViewItem>> childList;
};

} // namespace quorin
