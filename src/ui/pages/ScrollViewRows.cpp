/*
 * Passes a row's nested ItemDatas on to its cells, either through an inner RecyclingList or
 * through a fixed set of child items. Each row keeps its own copy of the data.
 */
#include "ui/pages/ScrollViewRows.h"

#include "engine/controls/RecyclingList.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(ScrollViewSubView)
REGISTER_COMPONENT(ScrollViewSubGroup)

void ScrollViewSubView::UpdateItem(int index, const std::any& data) {
    CurrentRenderingDataIndex_ = index;
    // Throws std::bad_any_cast if the entry is not an ItemDatas. The copy is needed because the
    // inner list reads it in later callbacks, when the argument may be gone.
    RenderCfgs_ = std::any_cast<const ItemDatas&>(data);
    const Ref<RecyclingList> list = GetNode().Get<RecyclingList>();
    if (!list)
        return;
    const auto fill = [this](int cellIndex, Node& cell) {
        cell.Get<IScrollViewItem>()->UpdateItem(cellIndex,
                                                RenderCfgs_.at(static_cast<std::size_t>(cellIndex)));
    };
    list->SetSource(this, [this] { return static_cast<int>(RenderCfgs_.size()); }, fill);
    list->Refresh();
}

void ScrollViewSubGroup::UpdateItem(int index, const std::any& data) {
    CurrentRenderingDataIndex_ = index;
    Data_ = std::any_cast<const ItemDatas&>(data);
    // Collected once, since a cell without data may hide itself.
    if (childList.empty()) {
        childList = GetNode().GetAllInChildren<IScrollViewItem>();
        // The search can return this row as well, which would then update itself without end.
        std::erase(childList, this);
    }
    // With 5 cells and 3 entries, cells 3 and 4 get an empty std::any; entries beyond the last
    // cell are not shown.
    for (std::size_t i = 0; i < childList.size(); ++i)
        childList[i]->UpdateItem(static_cast<int>(i), i < Data_.size() ? Data_[i] : std::any());
}

} // namespace quorin
