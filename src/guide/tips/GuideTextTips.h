#pragma once

#include "engine/base/AssetName.h"
#include "engine/scene/Node.h"

#include <optional>
#include <utility>
#include <vector>

namespace quorin {

class Animator;
class Text;

/// Where a tip beside a control of a popup looks for room first.
enum class TipPlace {
    /// Its usual places, a hand's length below or above the control, then nearer or farther.
    Usual,
    /// As near the control as the room allows, below or above, for a control whose usual places lie over
    /// what the player should still see.
    Nearest,
};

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
    /// node of a popup, the tip stands on the popup's panel near the node, covering neither the node, the
    /// hand, nor the popup's other controls and words; on two lines where one does not fit; over words only
    /// where no place on the panel leaves them clear; and off the panel only where it has no room at all.
    void StayBeside(Node& target, TipPlace place = TipPlace::Usual);

private:
    FIELDS(GuideText_, GuideTextAnim_, m_AnyTapText)

    /// Where the tip may stand and what it must leave clear, in its parent's space.
    struct Search {
        std::vector<Rect> covered;
        Rect region;
        /// Tries every place nearest first, or only the usual places below and above, farther off in steps.
        bool nearestFirst = false;
        float farthest = 0;
        bool wrapped = false;
    };

    void OnBuilt() override;
    void OnLateUpdate() override;
    /// What the tip must not cover, in its parent's space: the controls of `m_ClearOf` but those that hold
    /// the point it stands beside, and those of the windows beneath that lie outside the `popup`; with
    /// `andWords` their shown labels too; and the target and the hand.
    std::vector<Rect> CoveredByTheTip(Vec2 worldPoint, bool andWords, const Rect& popup) const;
    /// Where the tip stands in its parent beside a point of a popup, and whether on two lines; none where no
    /// place leaves the controls clear.
    std::optional<std::pair<Vec2, bool>> PlaceOnPopup(Vec2 worldPoint, const Rect& onScreen) const;
    /// Where the tip, beside `point` in its parent, stands in the search's region clear of what it covers.
    std::optional<Vec2> Find(const Search& search, Vec2 point) const;
    /// Where along its line the tip, of `own` rectangle and standing at `at`, covers none of `covered`,
    /// nearest `at` and between `left` and `right`; none if no place is clear.
    static std::optional<float> ClearOf(const std::vector<Rect>& covered, const Rect& own, Vec2 at,
                                        float left, float right);
    /// Sets the tip out on one line or on two.
    void Wrap(bool wrapped);
    Rect OwnRect(bool wrapped) const;

    Ref<Text> GuideText_;
    Ref<Animator> GuideTextAnim_;
    TextId m_AnyTapText;
    Vec2 m_Home{0, 0};
    float m_OneLineHeight = 0;
    /// The tip's size with its text on one line, and on two.
    Vec2 m_OneLine{0, 0};
    Vec2 m_TwoLines{0, 0};
    bool m_Wrapped = false;
    Ref<Node> m_Target;
    Ref<Node> m_ClearOf;
    TipPlace m_Place = TipPlace::Usual;
};

} // namespace quorin
