#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace quorin {

class Text;
struct BalloonPlace;
struct BalloonWish;

/// A balloon that fits its words, and slides along its tail to stay on the screen. It measures in pixels.
/// Among other balloons it gives way to those shown before it, and its tail stretches to its speaker.
class SpeechBalloon : public Component {
public:
    void SetText(std::string_view text);

    /// Where it would stand alone, in the world.
    BalloonWish OwnPlace() const;
    /// Moves the panel by a world offset from its own place, and the tail's end stays on the speaker.
    void Stand(const BalloonPlace& place);

private:
    FIELDS(m_Panel, m_Label, m_Tail, m_MaxTextWidth, m_Padding)

    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    Ref<Node> m_Panel;
    Ref<Text> m_Label;
    Ref<Node> m_Tail;
    float m_MaxTextWidth = 170;
    Vec2 m_Padding{15, 11};
    float m_PanelRise = 0;
};

} // namespace quorin
