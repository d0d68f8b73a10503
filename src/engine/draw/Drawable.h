#pragma once

#include "engine/base/Color.h"
#include "engine/draw/Sortable.h"

namespace quorin {

class Painter;

/// Anything that is drawn. A node holds at most one.
class Drawable : public Sortable {
public:
    Color GetColor() const {
        SettlePose();
        return m_Color;
    }
    void SetColor(Color color) {
        SettlePose();
        m_Color = color;
    }
    float GetAlpha() const { return GetColor().a; }
    void SetAlpha(float alpha) {
        SettlePose();
        m_Color.a = alpha;
    }

    /// Draws in the space of its node. It must not change the scene.
    virtual void Paint(Painter& painter) = 0;
    /// Whether it paints every point of its node's rectangle so that nothing under it shows through, faded
    /// by no group above. Asked only of what may cover the screen.
    virtual bool IsOpaque() const { return false; }
    /// Whether it paints its node's rectangle in its colour alone, every point alike. Asked only of what
    /// covers the screen.
    virtual bool IsPlain() const { return false; }

protected:
    void Enlist(DrawParts& parts) override { parts.drawable = this; }

private:
    FIELDS(m_Color)

    Color m_Color;
};

} // namespace quorin
