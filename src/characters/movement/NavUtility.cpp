/*
 * Gets the path follower of a node, and sets such a node down on the closest walkable mesh. When
 * no mesh or cell is in reach, the node stays where it was.
 */
#include "characters/movement/NavUtility.h"

#include "engine/paths/PathFollower.h"
#include "engine/paths/WalkGrid.h"
#include "engine/scene/Node.h"

namespace quorin::NavUtility {

Ref<PathFollower> GetAgent(Node& node, bool createPreinstallIfNull) {
    return createPreinstallIfNull ? Ref(node.GetOrAdd<PathFollower>()) : node.Get<PathFollower>();
}

bool MoveToNearestMesh(const Ref<PathFollower>& agentAttach, Vec3 hopePos) {
    constexpr float kSearchReach = 500;
    const Vec2 hope(hopePos);
    const Ref<WalkGrid> mesh = WalkGrid::NearestTo(hope);
    if (!agentAttach || !mesh)
        return false;
    const CellGrid& cells = mesh->GetCells();
    const std::optional<int> cell = cells.Foothold(hope);
    if (!cell || glm::distance(cells.Centre(*cell), hope) > kSearchReach)
        return false;
    // A point inside the cell that was found is kept exactly. From outside, the node goes to the
    // cell's centre.
    agentAttach->GetNode().SetPosition(cells.CellAt(hope) == cell ? hope : cells.Centre(*cell));
    return true;
}

} // namespace quorin::NavUtility
