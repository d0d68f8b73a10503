/*
 * Keeps the share within 0 and 1 and puts the mask node that far between its two places.
 */
#include "ui/widgets/progress/SpriteSliderBar.h"

#include "engine/scene/Register.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(SpriteSliderBar)

void SpriteSliderBar::SetFillamount(float percent) {
    m_Range = std::clamp(percent, 0.f, 1.f);
    m_Mask->SetLocalPosition(glm::mix(m_LocalMaskLeft, m_LocalMaskRight, m_Range));
}

} // namespace quorin
