#pragma once

#include "engine/base/Geometry.h"

namespace quorin {

/// The surface that the game is shown on, in screen pixels from the bottom left. The host sets its size
/// once; a resized window shows the same screen larger or smaller.
class Screen {
public:
    Vec2 GetSize() const { return m_Size; }
    void SetSize(Vec2 size) { m_Size = size; }
    /// Width over height.
    float GetAspect() const { return m_Size.x / m_Size.y; }

private:
    Vec2 m_Size = kReferenceSize;
};

} // namespace quorin
