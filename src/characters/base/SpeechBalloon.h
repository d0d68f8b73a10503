#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace quorin {

class Text;

/// A balloon that fits its words, and slides along its tail to stay on the screen. It measures in pixels.
class SpeechBalloon : public Component {
public:
    void SetText(std::string_view text);

private:
    FIELDS(m_Panel, m_Label, m_MaxTextWidth, m_Padding)

    void OnLateUpdate() override;

    Ref<Node> m_Panel;
    Ref<Text> m_Label;
    float m_MaxTextWidth = 170;
    Vec2 m_Padding{15, 11};
};

} // namespace quorin
