/*
 * Shows a long list through a small pool of cells. PlaceContent does the main work: it derives the
 * visible range from the offset, moves cells outside it to m_Spares, has ShowCell supply the
 * missing ones and positions those shown. It runs on every scroll movement and late update, but
 * items are counted only in Refresh. SnappingList adds the choice of a cell to glide to after a
 * drag or a wheel turn.
 */
#include "engine/controls/RecyclingList.h"

#include "engine/base/Saturate.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <cmath>

namespace quorin {

REGISTER_COMPONENT(RecyclingList)
REGISTER_COMPONENT(SnappingList)

void RecyclingList::SetSource(Ref<const Object> owner, CountItems count, FillCell fill) {
    m_Owner = std::move(owner);
    m_CountItems = std::move(count);
    m_FillCell = std::move(fill);
}

void RecyclingList::Refresh() {
    m_Count = m_Owner ? std::max(0, m_CountItems()) : 0;
    // ShowCell fills the cells that PlaceContent brings in, so only those shown before and still
    // standing for the same index are filled below.
    const auto alreadyShown = m_Shown;
    PlaceContent();
    if (GetOffset() > GetMaxOffset())
        JumpTo(GetMaxOffset());
    for (const auto& [index, cell] : alreadyShown)
        if (cell && FindCell(index) == cell)
            Fill(index, *cell);
}

Ref<Node> RecyclingList::FindCell(int index) const {
    const auto shown = m_Shown.find(index);
    return shown == m_Shown.end() ? Ref<Node>() : shown->second;
}

float RecyclingList::OffsetOf(int index) const {
    const int line = index / m_Lanes;
    return static_cast<float>(line) * GetStride();
}

void RecyclingList::OnBuilt() {
    m_Lanes = std::max(1, m_Lanes);
    m_Cell->SetActive(false);
}

void RecyclingList::PlaceContent() {
    // Adding m_Lanes - 1 rounds up to whole lines: 7 items in 3 lanes give index 9, thus 3
    // strides, less the spacing after the last line.
    const float cells = std::max(0.f, OffsetOf(m_Count + m_Lanes - 1) - m_Spacing);
    Layout::SetExtent(GetContent(), GetAxis(), cells + 2 * GetEndRoom());
    ScrollView::PlaceContent();

    const auto linesBefore = [this](float distance) {
        const float lines = (distance - GetEndRoom()) / GetStride();
        return std::clamp(lines, 0.f, static_cast<float>(m_Count));
    };
    // The start is rounded down and the end up, to include lines that are partly in view. With one
    // lane, a stride of 100, no end room, a view of 250 and an offset of 130, items 1 to 3 are
    // shown.
    const int first = SaturatingCast<int>(linesBefore(GetOffset())) * m_Lanes;
    const int end = std::min(
        m_Count, SaturatingCast<int>(std::ceil(linesBefore(GetOffset() + GetViewExtent()))) * m_Lanes);

    std::vector<Ref<Node>> leaving;
    std::erase_if(m_Shown, [&](const auto& shown) {
        const bool isOut = shown.first < first || shown.first >= end;
        if (isOut && shown.second)
            leaving.push_back(shown.second);
        // An entry whose node is gone is dropped as well, so that the loop below makes a new cell
        // for it.
        return isOut || !shown.second;
    });
    for (const Ref<Node>& cell : leaving) {
        cell->SetActive(false);
        m_Spares.push_back(cell);
    }
    for (int index = first; index < end; ++index)
        if (!m_Shown.contains(index))
            ShowCell(index);
    // A cell that has been given another parent is left where it is.
    for (const auto& [index, cell] : m_Shown)
        if (cell && cell->GetParent() == &GetContent())
            PlaceCell(*cell, index);
}

void RecyclingList::ShowCell(int index) {
    std::erase(m_Spares, Ref<Node>());
    if (m_Spares.empty())
        m_Spares.emplace_back(Clone(*m_Cell, GetContent(), Activity::Inactive));
    Node& cell = *m_Spares.back();
    m_Spares.pop_back();

    // Tree order is item order, for whoever searches the cells.
    const auto next = m_Shown.upper_bound(index);
    // Moved to the end first, so that taking the cell out of its old place cannot shift the
    // sibling index read next.
    cell.SetAsLastSibling();
    if (next != m_Shown.end() && next->second)
        cell.SetSiblingIndex(next->second->GetSiblingIndex());
    // Entered before the cell is activated and filled, so that code run by either can find it by
    // its index.
    m_Shown[index] = cell;

    cell.SetName(Format("{}_{}", m_Cell->GetName(), index));
    PlaceCell(cell, index);
    cell.SetActive(true);
    Fill(index, cell);
}

void RecyclingList::PlaceCell(Node& cell, int index) const {
    const Rect& area = GetContent().GetRect();
    const float along = GetEndRoom() + OffsetOf(index) + GetCellExtent() / 2;
    // Lanes lie evenly about the middle: three give -1, 0 and 1, two give -0.5 and 0.5.
    const float lanesFromMiddle = static_cast<float>(index % m_Lanes) - static_cast<float>(m_Lanes - 1) / 2;
    const Vec2 across = (cell.GetSize() + m_Spacing) * lanesFromMiddle;
    const Vec2 center = GetAxis() == kHorizontal ? Vec2(area.min.x + along, area.Center().y - across.y)
                                                 : Vec2(area.Center().x + across.x, area.max.y - along);
    cell.SetLocalPosition(center - cell.GetRect().Center());
}

void RecyclingList::Fill(int index, Node& cell) const {
    // Calls a copy, so that a fill function which calls SetSource does not destroy itself while it
    // runs.
    if (m_Owner)
        Guarded("a list cell", [&] { FillCell{m_FillCell}(index, cell); });
}

void SnappingList::OnEndDrag(const PointerEvent& event) {
    constexpr float kFlickSeconds = 0.15f;
    RecyclingList::OnEndDrag(event);
    // Aims where the flick would carry the list: from item 2, a velocity of 800 and a stride of
    // 200 add 0.6, and 2.6 rounds to item 3.
    SnapTo(GetPosition() + GetVelocity() * kFlickSeconds / GetStride());
}

bool SnappingList::OnWheel(Vec2 notches) {
    SnapTo(GetPosition() + notches.x - notches.y);
    return true;
}

void SnappingList::SnapTo(float position) {
    constexpr float kSnapSeconds = 0.3f;
    if (GetCount() == 0)
        return;
    const int index = std::clamp(SaturatingCast<int>(std::round(position)), 0, GetCount() - 1);
    GlideToIndex(index, kSnapSeconds);
    onSnapped(index);
}

} // namespace quorin
