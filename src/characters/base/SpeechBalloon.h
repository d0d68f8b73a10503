#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace quorin {

class BubblesNode;
class SpeechBalloon;
class Text;

/// What stands over the characters' heads: the balloons that are up, oldest first, and the bubbles that
/// may show a picture to tap, which no balloon covers either.
struct RaisedBubbles {
    std::vector<const SpeechBalloon*> balloons;
    std::vector<const BubblesNode*> owners;
};

/// A balloon that fits its words, and slides along its tail to stay on the screen and within its speaker's
/// area of the main view; it is unseen while its speaker is out of sight. It measures in pixels.
/// Where it would cover a balloon that was up before it, or a wish or an alert, it waits unseen until
/// that is gone or has moved away, so that nothing said ever lies over something else.
class SpeechBalloon : public Component {
public:
    void SetText(std::string_view text);
    /// Up, but unseen while an older balloon stands where it would be.
    bool IsWaiting() const { return m_Waiting; }

private:
    FIELDS(m_Panel, m_Label, m_Tail, m_MaxTextWidth, m_Padding)

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void SetWaiting(bool waiting);

    Ref<Node> m_Panel;
    Ref<Text> m_Label;
    OptionalRef<Node> m_Tail;
    float m_MaxTextWidth = 170;
    Vec2 m_Padding{15, 11};
    bool m_Waiting = false;
};

} // namespace quorin
