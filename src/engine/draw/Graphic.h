#pragma once

#include "engine/draw/Drawable.h"

namespace quorin {

/// A drawable that fills its node's rectangle, in reference pixels. Outside a canvas, give its node
/// a scale of 0.01.
class Graphic : public Drawable {
public:
    /// Anywhere in the rectangle, however transparent, as long as its canvas has a Raycaster.
    bool TakesTaps() const { return m_TakesTaps; }
    void SetTakesTaps(bool takes) { m_TakesTaps = takes; }

protected:
    explicit Graphic(bool takesTaps) : m_TakesTaps(takesTaps) {}

private:
    FIELDS(m_TakesTaps)

    void Enlist(DrawParts& parts) override { parts.drawable = parts.graphic = this; }

    bool m_TakesTaps;
};

} // namespace quorin
