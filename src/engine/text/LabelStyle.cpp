/*
 * Overrides a label's letter and outline colours on enabling, and lifts the override on disabling.
 */
#include "engine/text/LabelStyle.h"

#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(LabelStyle)

void LabelStyle::OnEnable() {
    m_Label->OverrideColors(Text::Colors{m_Color, m_Outline});
}

void LabelStyle::OnDisable() {
    if (m_Label)
        m_Label->OverrideColors(std::nullopt);
}

} // namespace quorin
