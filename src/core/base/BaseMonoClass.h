#pragma once

#include "engine/scene/Node.h"

namespace quorin {

/// Base of the game's own components, as distinct from the engine's.
class BaseMonoClass : public Component {};

} // namespace quorin
