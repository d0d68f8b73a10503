/*
 * Draws a health bar whose trail image flashes the previous fill when the value jumps. Each
 * `UpdateAmount` compares the new fill with that of the call before, so a slow drain shows no
 * trail.
 */
#include "esports/moba/qte/baron/BaronGameHPBar.h"

#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace quorin {

REGISTER_COMPONENT(BaronGameHPBar)

void BaronGameHPBar::Init() {
    m_FillImage->SetFill(1);
    m_FillImage_2->SetFill(0);
    m_FillImage_2->SetAlpha(0);
    m_LastSyncValue = 1;
}

void BaronGameHPBar::UpdateAmount(int current, int max) {
    if (max <= 0)
        return;
    current = std::clamp(current, 0, max);
    const float fill = static_cast<float>(current) / static_cast<float>(max);
    m_FillImage->SetFill(fill);
    // Falling from 1 to 0.85 in one call leaves the trail at 1, fading behind the new fill; 1 to
    // 0.95 does not.
    if (std::fabs(fill - m_LastSyncValue) > kTrailStep) {
        // A fade still running would go on dimming the new trail.
        Tweens::KillAll(*m_FillImage_2);
        m_FillImage_2->SetFill(m_LastSyncValue);
        m_FillImage_2->SetAlpha(1);
        Tweens::Fade(*m_FillImage_2, 0, kTrailFadeSeconds);
    }
    m_Text->SetText(Format("{0}/{1}", current, max));
    m_LastSyncValue = fill;
}

void BaronGameHPBar::SetSmiteMark(float fraction) {
    const float width = GetNode().GetSize().x;
    const Vec2 at = m_SmiteMark->GetAnchoredPosition();
    // The offset counts from the bar's middle: 0.2 on a bar 400 wide gives -120.
    m_SmiteMark->SetAnchoredPosition({(std::clamp(fraction, 0.0f, 1.0f) - 0.5f) * width, at.y});
}

} // namespace quorin
