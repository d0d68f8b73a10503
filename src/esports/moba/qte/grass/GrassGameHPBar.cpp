/*
 * Shows the time left as a fill and a text, both from one clamped value.
 */
#include "esports/moba/qte/grass/GrassGameHPBar.h"

#include "core/text/Durations.h"
#include "engine/base/Saturate.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(GrassGameHPBar)

void GrassGameHPBar::SetAmount(float current, float max) {
    // The inner max keeps the upper bound from falling below the lower, which std::clamp requires.
    current = std::clamp(current, 0.0f, std::max(max, 0.0f));
    m_FillImage->SetFill(max > 0 ? current / max : 0);
    m_Text->SetText(ToMinSecond(SaturatingCast<std::int64_t>(current)));
}

} // namespace quorin
