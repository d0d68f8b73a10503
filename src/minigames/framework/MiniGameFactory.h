#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace quorin {

class Animator;
class Node;

/// The small pieces that several arcade games share.
namespace MiniGameFactory {

/// A VIP coin under `parent`, playing its idle turn.
Ref<Animator> CreateCoins(Node& parent);
/// Points that rise and fade over a second at `at` (the parent's anchored space), then go.
Ref<Animator> CreateFloatScore(Node& parent, Vec2 at, const std::string& text);

} // namespace MiniGameFactory

} // namespace quorin
