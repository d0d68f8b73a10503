#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace quorin {

class CellGrid;

/// The corners of a short way from `from` to `to`, without `from` itself.
///
/// Walkers have no plan for failure, so this always answers: a start that is blocked or off the grid first
/// steps to the nearest open cell, and a goal that cannot be reached is replaced by the nearest cell that
/// can. The path is empty only when the whole grid is blocked.
std::vector<Vec2> FindPath(const CellGrid& grid, Vec2 from, Vec2 to);

} // namespace quorin
