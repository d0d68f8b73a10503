#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace quorin {

class Node;
class PathFollower;

namespace NavUtility {

Ref<PathFollower> GetAgent(Node& node, bool createPreinstallIfNull);
/// Puts the agent's node on the walkable point nearest to `hopePos`. False if there is none in reach.
bool MoveToNearestMesh(const Ref<PathFollower>& agentAttach, Vec3 hopePos);

} // namespace NavUtility
} // namespace quorin
