#pragma once

#include "engine/draw/list/Painter.h"
#include "engine/draw/list/SceneOrder.h"

namespace quorin {

/// Turns what the main camera sees into a draw list. Keep one: after a few frames it allocates nothing.
class ScenePainter {
public:
    /// `size` is in device pixels. The list is valid until the next call or the next frame.
    const DrawList& Paint(Vec2 size, Pace pace);

private:
    SceneOrder m_Order;
    DrawList m_List;
};

} // namespace quorin
