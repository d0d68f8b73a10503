#pragma once

#include "engine/base/AssetName.h"
#include "engine/scene/Node.h"

#include <optional>
#include <vector>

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
    /// Keeps the tip beside a node, which may still be sliding into place, until the text changes. Beside a
    /// node of a popup, the tip stands at the nearest place, below the node or above it, where it covers
    /// neither the node nor the popup's other controls and words, if there is one.
    void StayBeside(Node& target);

private:
    FIELDS(GuideText_, GuideTextAnim_, m_AnyTapText)

    void OnBuilt() override { m_Home = GetNode().GetAnchoredPosition(); }
    void OnLateUpdate() override;
    /// What the tip must not cover, in its parent's space: the controls of `m_ClearOf` but those that hold
    /// the point it stands beside, and with `andWords` its shown labels and the target too.
    std::vector<Rect> CoveredByTheTip(Vec2 worldPoint, bool andWords) const;
    /// Where along its line the tip, standing at `at` in its parent, covers none of `covered`, nearest `at`;
    /// none if no place is clear.
    std::optional<float> ClearOf(const std::vector<Rect>& covered, Vec2 at, float room) const;

    Ref<Text> GuideText_;
    Ref<Animator> GuideTextAnim_;
    TextId m_AnyTapText;
    Vec2 m_Home{0, 0};
    Ref<Node> m_Target;
    Ref<Node> m_ClearOf;
};

} // namespace quorin
