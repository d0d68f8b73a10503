/*
 * Turns touches into rubbed patches and watches how much of the picture still shows. Pressing sets
 * m_startPos, OnUpdate draws along the stroke while it is set, and lifting clears it. The share is
 * measured at each lift and at intervals, not at each rub.
 */
#include "platform/story/ScratchSurface.h"

#include "engine/draw/Camera.h"
#include "engine/draw/PaintTexture.h"
#include "engine/input/Input.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(ScratchSurface)

void ScratchSurface::OnCreate() {
    m_Picture = GetNode().Get<PaintTexture>();
    m_radius = m_BrushScale / 2;
    // A brush width of 40 gives a radius of 20 and 400 here, which DrawCircle compares with x * x
    // + y * y.
    m_sqrtRadius = m_radius * m_radius;
    if (m_DrawType == DrawType::Draw)
        m_Picture->EraseAll();
}

void ScratchSurface::OnPointerDown(const PointerEvent& event) {
    m_startPos = GetNode().ToLocal(event.position);
    if (m_DrawShape == DrawShape::Circle)
        DrawCircle(*m_startPos);
    else
        DrawDiamond(*m_startPos);
}

void ScratchSurface::OnUpdate() {
    if (!m_startPos)
        return;
    const Vec2 endPos = GetNode().ToLocal(Camera::ScreenToWorld(App::Get<Input>().PointerPosition()));
    DrawDiamond(endPos);
    // The midpoint keeps a fast stroke whole: at a width of 40 the squares are 41 texels across,
    // so they still meet when the finger moves about 82 texels along an axis in one frame.
    DrawDiamond((*m_startPos + endPos) / 2.0f);
    m_startPos = endPos;
}

void ScratchSurface::OnPointerUp(const PointerEvent&) {
    m_startPos.reset();
    UpdateAlphaCheck();
}

Routine ScratchSurface::CheckNowAndThen() {
    for (;;) {
        co_await WaitSeconds(m_CheckAlphaDelay);
        UpdateAlphaCheck();
    }
}

void ScratchSurface::UpdateAlphaCheck() {
    const float shown = m_Picture->GetShownShare();
    m_AlphaPercent = shown;
    // At a rate of 0.99, Draw is done above 0.99 shown and Eraser below 0.01.
    if (m_DrawType == DrawType::Draw ? shown > m_CompleteRate : shown < 1 - m_CompleteRate)
        m_CompleteCall();
}

glm::ivec2 ScratchSurface::TexelAt(Vec2 point) const {
    // The node's origin falls on the middle texel: with 200 texels, a point at a quarter of the
    // node's size gives 0.25 * 200 + 100 = 150.
    const Vec2 texels(m_Picture->GetWidth(), m_Picture->GetHeight());
    // Held near the picture, so that a pointer far away cannot overflow a coordinate.
    return glm::ivec2(glm::clamp(point / GetNode().GetSize(), -Vec2(2), Vec2(2)) * texels + texels / 2.0f);
}

void ScratchSurface::Rub(int x, int y) {
    if (m_DrawType == DrawType::Draw)
        m_Picture->Restore(x, y);
    else
        m_Picture->Erase(x, y);
}

void ScratchSurface::DrawDiamond(Vec2 point) {
    const glm::ivec2 centre = TexelAt(point);
    for (int y = -m_radius; y <= m_radius; ++y)
        for (int x = -m_radius; x <= m_radius; ++x)
            Rub(centre.x + x, centre.y + y);
}

void ScratchSurface::DrawCircle(Vec2 point) {
    const glm::ivec2 centre = TexelAt(point);
    for (int y = -m_radius; y <= m_radius; ++y)
        for (int x = -m_radius; x <= m_radius; ++x)
            if (x * x + y * y <= m_sqrtRadius)
                Rub(centre.x + x, centre.y + y);
}

} // namespace quorin
