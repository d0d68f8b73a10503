/*
 * Turns logic rectangles into plain ones and tests them for overlap or containment.
 */
#include "core/math/LogicRect.h"

namespace quorin {
namespace {

Rect AreaOf(const ILogicRect& thing, float margin = 0) {
    return Rect::FromCorner(thing.GetLogicPos(), thing.GetLogicSize() - margin);
}

} // namespace

bool IsOverlaps(const ILogicRect& self, const ILogicRect& other) {
    // A rectangle from 0 to 2 shrinks to 1.9 and so misses a neighbour that starts at 2.
    constexpr float kMargin = 0.1f;
    return AreaOf(self, kMargin).Overlaps(AreaOf(other, kMargin));
}

bool IsContains(const ILogicRect& self, const ILogicRect& other) {
    return Contains(AreaOf(self), AreaOf(other));
}

bool Contains(const Rect& rect, const Rect& other, float shrinkOther) {
    // Moving both corners in lets a rectangle contain its equal: 0 to 2 is tested as 0.01 and
    // 1.99.
    return rect.Contains(other.min + shrinkOther) && rect.Contains(other.max - shrinkOther);
}

} // namespace quorin
