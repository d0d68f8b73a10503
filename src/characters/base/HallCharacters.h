#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

#include <string>

namespace quorin {

class INavCharacterBridge;

/// Builds an agent template under the main view's child `groupName`, ready to walk from the entrance.
Ref<Node> SpawnAtEntrance(const std::string& templateName, std::string_view groupName);

/// Queues a walk and waits for its end. Run it on the walker, so that it does not outlive the agent.
Routine WalkTo(INavCharacterBridge& agent, Vec2 destination);

} // namespace quorin
