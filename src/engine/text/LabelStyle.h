#pragma once

#include "engine/text/Text.h"

namespace quorin {

/// Recolours a label for as long as this component's node is active. Put it on one of a control's looks,
/// and a single label serves them all.
class LabelStyle : public Component {
private:
    FIELDS(m_Label, m_Color, m_Outline)

    void OnEnable() override;
    void OnDisable() override;

    Ref<Text> m_Label;
    Color m_Color;
    Color m_Outline{0, 0, 0, 0};
};

} // namespace quorin
