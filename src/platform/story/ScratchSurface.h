#pragma once

#include <optional>

#include "engine/base/NamedEnum.h"
#include "engine/base/Signal.h"
#include "engine/controls/PointerHandler.h"
#include "engine/scene/Component.h"

namespace quorin {

class PaintTexture;

/// A "diamond" is an upright square.
NAMED_ENUM(DrawShape, Diamond, Circle)
/// Rubbing takes a picture away, or brings it out.
NAMED_ENUM(DrawType, Eraser, Draw)

/// Lets the player rub the `PaintTexture` on its node, and tells when enough of it is done.
class ScratchSurface : public Component, public PointerHandler {
public:
    /// The share of the picture that showed at the last check; nothing before the first.
    std::optional<float> GetAlphaPercent() const { return m_AlphaPercent; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Raised by every check that finds the surface done.
    Signal<> m_CompleteCall;

private:
    FIELDS(m_DrawShape, m_DrawType, m_BrushScale, m_CompleteRate, m_CheckAlphaDelay)

    void OnCreate() override;
    void OnEnable() override { StartRoutine(CheckNowAndThen()); }
    void OnUpdate() override;
    Routine CheckNowAndThen();
    void UpdateAlphaCheck();
    /// Rub a square or a round patch, the brush's width across, around a point in the node's space.
    void DrawDiamond(Vec2 point);
    void DrawCircle(Vec2 point);
    /// The texel under a point in the node's space.
    glm::ivec2 TexelAt(Vec2 point) const;
    void Rub(int x, int y);

    /// Of the first touch. A stroke is always drawn in squares.
    DrawShape m_DrawShape = DrawShape::Diamond;
    DrawType m_DrawType = DrawType::Eraser;
    /// The brush's width in texels.
    int m_BrushScale = 40;
    float m_CompleteRate = 0.99f;
    float m_CheckAlphaDelay = 2;

    Ref<PaintTexture> m_Picture;
    int m_radius = 0;
    int m_sqrtRadius = 0;
    std::optional<float> m_AlphaPercent;
    /// Where the finger was last, while it is down.
    std::optional<Vec2> m_startPos;
};

} // namespace quorin
