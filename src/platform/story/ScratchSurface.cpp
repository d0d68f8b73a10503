#include "platform/story/ScratchSurface.h"

#include "engine/draw/Camera.h"
#include "engine/draw/PaintTexture.h"
#include "engine/input/Input.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(ScratchSurface)

void ScratchSurface::OnCreate() {
    m_Picture = GetNode().Get<PaintTexture>();
    if (m_DrawType == DrawType::Draw)
        m_Picture->EraseAll();
}

void ScratchSurface::OnPointerDown(const PointerEvent& event) {
    m_startPos = GetNode().ToLocal(event.position);
    Stamp(m_DrawShape, *m_startPos);
}

void ScratchSurface::OnUpdate() {
    if (!m_startPos)
        return;
    const Vec2 endPos = GetNode().ToLocal(Camera::ScreenToWorld(App::Get<Input>().PointerPosition()));
    Stamp(DrawShape::Diamond, endPos);
    Stamp(DrawShape::Diamond, (*m_startPos + endPos) / 2.0f);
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
    if (m_DrawType == DrawType::Draw ? shown > m_CompleteRate : shown < 1 - m_CompleteRate)
        m_CompleteCall();
}

void ScratchSurface::Stamp(DrawShape shape, Vec2 point) {
    PaintTexture& picture = *m_Picture;
    const Vec2 texels(picture.GetWidth(), picture.GetHeight());
    // Held near the picture, so that a pointer far away cannot overflow a coordinate.
    const glm::ivec2 centre(glm::clamp(point / GetNode().GetSize(), -Vec2(2), Vec2(2)) * texels +
                            texels / 2.0f);
    const auto rub = m_DrawType == DrawType::Draw ? &PaintTexture::Restore : &PaintTexture::Erase;
    const int radius = m_BrushScale / 2;
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            if (shape == DrawShape::Diamond || x * x + y * y <= radius * radius)
                (picture.*rub)(centre.x + x, centre.y + y);
}

} // namespace quorin
