#pragma once

#include "engine/base/AssetName.h"
#include "engine/scene/Node.h"

namespace quorin {

class Animator;
class Text;

/// The line that tells the player what to do.
class GuideTextTips : public Component {
public:
    /// Takes a translated text, and shows it in the tip's usual place.
    void SetText(std::string newText);
    void AskForAnyTap();
    bool AsksForAnyTap() const;
    void HideText();
    /// Moves the tip near a point of the world, clear of the hand that taps there.
    void MoveBeside(Vec2 worldPoint);
    /// Keeps the tip beside a node, which may still be sliding into place, until the text changes.
    void StayBeside(Node& target);

private:
    FIELDS(GuideText_, GuideTextAnim_, m_AnyTapText)

    void OnBuilt() override { m_Home = GetNode().GetAnchoredPosition(); }
    void OnLateUpdate() override;

    Ref<Text> GuideText_;
    Ref<Animator> GuideTextAnim_;
    TextId m_AnyTapText;
    Vec2 m_Home{0, 0};
    Ref<Node> m_Target;
};

} // namespace quorin
