/*
 * Switches prepared child nodes on and off and sets children out on a grid. The two switchers
 * remember the last request and skip a repeated one, so node states are touched only on a change.
 * One picks by key and applies its starting look once built; the other picks by index and applies
 * it at every enabling, along with the sorting groups below it. The grid works out column and row
 * from the child order, passes them to the cells and then names the children.
 */
#include "ui/tools/DisplayObjectGroup.h"

#include "engine/base/App.h"
#include "engine/base/Random.h"
#include "engine/draw/SortingGroup.h"
#include "engine/scene/Register.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(DisplayObjectGroup)
REGISTER_COMPONENT(DisplayChildSwitchTool)
REGISTER_COMPONENT(GridLayout2D)

void DisplayObjectGroup::Display(std::string_view key) {
    // The key is recorded before the lookup, so a request that comes before the groups exist is
    // kept for `OnBuilt`. Asking again for the same key does nothing, even if the nodes were
    // switched by other code in between.
    if (std::exchange(WillDisplayNodeKey_, std::string(key)) == key)
        return;
    const ObjectGroup* shown = FindGroupWithKey(key);
    if (!shown)
        return;
    CurrentShownKey_ = key;
    // Groups may share nodes. With A: [x, y] and B: [y, z], going from A to B hides only x, and y
    // is not switched off and on again.
    for (const auto& [otherKey, group] : m_Groups)
        for (const Ref<Node>& node : group)
            if (node && std::ranges::find(*shown, node) == shown->end())
                node->SetActive(false);
    for (const Ref<Node>& node : *shown)
        if (node)
            node->SetActive(true);
}

void DisplayObjectGroup::OnBuilt() {
    if (m_Groups.empty())
        for (const Ref<Node>& child : GetNode().GetChildren())
            m_Groups[child->GetName()] = {child};
    // The field is emptied as the key is taken out; otherwise `Display` would find the starting
    // key already recorded and return at once.
    Display(std::exchange(WillDisplayNodeKey_, {}));
}

void DisplayChildSwitchTool::Display(int index) {
    // The upper bound is the child count itself, not the last index. With three children, -1
    // becomes 0 and 7 becomes 3, which matches no child, so every child that is not ignored is
    // hidden.
    displayNodeIndex = std::clamp(index, 0, GetNode().ChildCount());
    // The stored index starts at -1, which clamping cannot produce, so the first call always gets
    // through.
    if (std::exchange(m_CurrentDisplayNodeIndex, displayNodeIndex) == displayNodeIndex)
        return;
    for (int child = 0; child < GetNode().ChildCount(); ++child)
        if (!CheckIgnore(child))
            GetNode().GetChild(child).SetActive(child == displayNodeIndex);
}

bool DisplayChildSwitchTool::CheckIgnore(int index) const {
    return std::ranges::find(ignoreIndex, index) != ignoreIndex.end();
}

const std::vector<Ref<SortingGroup>>& DisplayChildSwitchTool::SortingGroups() {
    if (!sortingGroups)
        sortingGroups = GetNode().GetAllInChildren<SortingGroup>(Search::All);
    return *sortingGroups;
}

void DisplayChildSwitchTool::OnEnable() {
    if (showRandChildOnEnable && GetNode().ChildCount() > 0)
        displayNodeIndex = App::Get<Random>().Range(0, GetNode().ChildCount());
    Display(displayNodeIndex);
    EnableSortingGroups(true);
}

void DisplayChildSwitchTool::OnDisable() {
    EnableSortingGroups(false);
}

void DisplayChildSwitchTool::EnableSortingGroups(bool enabled) {
    for (const Ref<SortingGroup>& group : SortingGroups())
        if (group)
            group->SetEnabled(enabled);
}

namespace {

struct GridPlace {
    int column;
    int row;
};

GridPlace PlaceOf(int index, int columns) {
    // Fills row by row: with 3 columns, index 5 lands in column 2, row 1. `columns` must be at
    // least 1, which both callers ensure.
    return {index % columns, index / columns};
}

} // namespace

void GridLayout2D::SetChildsLayout() {
    const int columns = std::max(1, m_FixColumnCount);
    for (int index = 0; index < GetNode().ChildCount(); ++index) {
        const auto [column, row] = PlaceOf(index, columns);
        Node& child = GetNode().GetChild(index);
        // With the default start and spacing, column 2 of row 1 sits at (2, -1): rows run
        // downwards.
        child.SetLocalPosition(Vec3(m_StartPos + m_Spacing * Vec2(column, row), 0));
        SendMessageWithTarget(child, column, row);
    }
    // Names come last, so a cell told of its place in the loop above still carries its old name.
    SetNameWithSibling();
}

void GridLayout2D::SetNameWithSibling() {
    if (m_NameFormat.empty())
        return;
    const int columns = std::max(1, m_FixColumnCount);
    for (int index = 0; index < GetNode().ChildCount(); ++index) {
        const auto [column, row] = PlaceOf(index, columns);
        GetNode().GetChild(index).SetName(Format(m_NameFormat, column, row));
    }
}

void GridLayout2D::SendMessageWithTarget(const Node& target, int column, int row) {
    for (const Ref<GridLayoutCell>& cell : target.GetAll<GridLayoutCell>())
        cell->OnLayoutChanged(column, row);
}

} // namespace quorin
