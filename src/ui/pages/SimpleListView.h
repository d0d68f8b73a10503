/*
 * Ties a typed item vector to a SnappingList and keeps one selected index. A selection arrives by
 * a cell's click, by SelectCell or by the list snapping, and all of them meet in UpdateSelection,
 * which redraws the cells and tells the listener. Cells read the selection from the shared
 * context.
 */
#pragma once

#include "engine/controls/RecyclingList.h"

namespace quorin {

/// What the cells of a SimpleListView share.
struct SimpleListContext {
    // -1 means that nothing is selected, so SelectNextCell then picks item 0.
    int SelectedIndex = -1;
    Callback<int> OnCellClicked;
};

template <class T>
class SimpleListCell : public Component {
public:
    /// Runs when the cell comes into view and whenever the selection changes.
    virtual void UpdateContent(int index, const T& item, const SimpleListContext& context) = 0;
};

/// A selectable list of items. It shares its node with a SnappingList, whose cells are SimpleListCells.
template <class T>
class SimpleListView : public Component {
public:
    void UpdateData(std::vector<T> items) {
        m_Items = std::move(items);
        m_Context.OnCellClicked = {this, &SimpleListView::SelectCell};
        Scroller().onSnapped.Add(this, &SimpleListView::UpdateSelection);
        const auto fill = [this](int index, Node& cell) {
            // The context goes by reference, so each refresh shows the cells the current
            // selection.
            cell.Get<SimpleListCell<T>>()->UpdateContent(index, m_Items[static_cast<std::size_t>(index)],
                                                         m_Context);
        };
        Scroller().SetSource(this, [this] { return DataCount(); }, fill);
        Scroller().Refresh();
    }

    int DataCount() const { return static_cast<int>(m_Items.size()); }
    void OnSelectionChanged(Callback<int> callback) { onSelectionChanged = std::move(callback); }

    void SelectCell(int index) {
        constexpr float kScrollSeconds = 0.35f;
        // This check also bounds the next and previous steps: with 4 items, next from 3 asks for 4
        // and is ignored, as is previous from 0.
        if (index < 0 || index >= DataCount() || index == m_Context.SelectedIndex)
            return;
        // Selected before the glide, so when the list snaps to the same index UpdateSelection
        // returns early and the listener hears of it once.
        UpdateSelection(index);
        Scroller().GlideToIndex(index, kScrollSeconds);
    }
    void SelectNextCell() { SelectCell(m_Context.SelectedIndex + 1); }
    void SelectPrevCell() { SelectCell(m_Context.SelectedIndex - 1); }

private:
    SnappingList& Scroller() const { return *GetNode().template Get<SnappingList>(); }

    void UpdateSelection(int index) {
        if (std::exchange(m_Context.SelectedIndex, index) == index)
            return;
        // Cells are redrawn before the callback, so the listener finds the list already showing
        // the new selection.
        Scroller().Refresh();
        onSelectionChanged(index);
    }

    std::vector<T> m_Items;
    SimpleListContext m_Context;
    Callback<int> onSelectionChanged;
};

} // namespace quorin
