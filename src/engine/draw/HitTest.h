#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <vector>

namespace quorin {

class Node;

enum class HitKind { Graphic, HitBox };

struct Hit {
    Ref<Node> node;
    HitKind kind = HitKind::Graphic;
};

/// Everything that takes a tap at a point of the screen, front to back, in the order it is drawn in.
std::vector<Hit> HitTest(Vec2 screenPoint);

/// The same for a point of the world, whether it is on the screen or not.
std::vector<Hit> HitTestWorld(Vec2 worldPoint);

} // namespace quorin
