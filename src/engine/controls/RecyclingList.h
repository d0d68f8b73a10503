#pragma once

#include "engine/controls/ScrollView.h"

#include <functional>
#include <map>

namespace quorin {

/// A scrolling list of equal cells, of which only the visible ones exist. They are clones of a sample
/// cell, which is never shown itself. A cell is named after the sample and its index, like "Row_3".
class RecyclingList : public ScrollView {
public:
    using CountItems = std::function<int()>;
    using FillCell = std::function<void(int index, Node& cell)>;

    /// Both functions may capture `owner`: they are dropped with it. Call Refresh afterwards.
    void SetSource(Ref<const Object> owner, CountItems count, FillCell fill);
    bool HasSource() const { return static_cast<bool>(m_Owner); }
    /// As of the last Refresh.
    int GetCount() const { return m_Count; }
    /// Counts again and fills the visible cells, which exist when this returns.
    void Refresh();

    /// Empty unless the item is in view.
    Ref<Node> FindCell(int index) const;
    /// The offset that puts an item first.
    float OffsetOf(int index) const;
    void JumpToIndex(int index) { JumpTo(OffsetOf(index)); }
    Tween GlideToIndex(int index, float seconds) { return GlideTo(OffsetOf(index), seconds); }

    void OnBuilt() override;

protected:
    /// From one line of cells to the next.
    float GetStride() const { return GetCellExtent() + m_Spacing; }
    float GetCellExtent() const { return m_Cell->GetSize()[GetAxis()]; }
    /// The room before the first cell and after the last.
    virtual float GetEndRoom() const { return m_Padding; }
    void PlaceContent() override;

private:
    FIELDS(m_Cell, m_Spacing, m_Padding, m_Lanes)

    void ShowCell(int index);
    void PlaceCell(Node& cell, int index) const;
    void Fill(int index, Node& cell) const;

    Ref<Node> m_Cell;
    float m_Spacing = 0;
    float m_Padding = 0;
    /// Cells side by side across the list.
    int m_Lanes = 1;

    Ref<const Object> m_Owner;
    CountItems m_CountItems;
    FillCell m_FillCell;
    int m_Count = 0;
    std::map<int, Ref<Node>> m_Shown;
    std::vector<Ref<Node>> m_Spares;
};

/// A list that always comes to rest with one cell in its middle.
class SnappingList : public RecyclingList {
public:
    /// The item in the middle, as a fraction while the list moves.
    float GetPosition() const { return GetOffset() / GetStride(); }

    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;

    /// The player has sent the list to this item.
    Signal<int> onSnapped;

private:
    float GetEndRoom() const override { return std::max(0.f, (GetViewExtent() - GetCellExtent()) / 2); }
    void SnapTo(float position);
};

} // namespace quorin
