/*
 * Draws a health bar's fill and its "current/max" text from the same clamped amount, so the two
 * agree.
 */
#include "esports/moba/qte/turret/TurretGameHPBar.h"

#include "engine/base/Format.h"
#include "engine/base/Saturate.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(TurretGameHPBar)

void TurretGameHPBar::SetAmount(float current, float max) {
    // A negative `max` counts as zero here, as `std::clamp` needs ordered bounds.
    current = std::clamp(current, 0.0f, std::max(max, 0.0f));
    m_FillImage->SetFill(max > 0 ? current / max : 0);
    m_Text->SetText(Format("{0}/{1}", SaturatingCast<int>(current), SaturatingCast<int>(max)));
}

} // namespace quorin
