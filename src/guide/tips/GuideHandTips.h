#pragma once

#include "engine/scene/Node.h"

#include <array>
#include <optional>

namespace quorin {

class Animator;

/// The hand that taps on what the player should tap. Tutorials, idle hints and screens all share it.
class GuideHandTips : public Component {
public:
    /// How often the hand taps for a hint outside a tutorial.
    static constexpr int kHintTaps = 3;

    /// Lets the game's hand tap on a node a few times. An empty target does nothing.
    static void Hint(const Ref<Node>& target, Vec2 offset = {0, 0});
    /// In the world: the middle of a node's rectangle or hit box.
    static Vec2 MiddleOf(const Node& node);
    /// What the hand covers while it taps at a point of a layer as large as `layer`, in the layer's space.
    static Rect FootprintAt(Vec2 point, const Rect& layer);

    /// With `loopTimes` 0 it taps until it is hidden.
    void ShowHandTipClick(Vec2 position, int loopTimes);
    /// The same, but it stays on a target that moves.
    void PointAt(Node& target, int loopTimes, Vec2 offset = {0, 0});
    void HideHandTipClick();

    /// Follows a target for so many taps, or until it is gone.
    void ShowHandTipsTrace(Ref<Node> target, float duration, Callback<> onComplete = {});
    Routine IShowHandTipsTrace(Ref<Node> target, Vec2 offset, float clickTimes, Callback<> onComplete = {});

    /// Where in the world the finger is tapping, if it is and no popup has opened over it.
    std::optional<Vec2> GetTapPoint() const;
    /// In the world: the glove and the target it taps on, while it taps there.
    std::optional<Rect> GetPointedArea() const;

private:
    FIELDS(ClickHandTip_, ClickAnimClipTime_)

    /// The popup shown and the stacked popup on top; either may be empty.
    using Screens = std::array<Ref<Node>, 2>;

    static Screens OpenScreens();
    /// A popup has opened since the hand was sent out: it would tap through it.
    bool IsCovered() const;
    void OnLateUpdate() override;
    void MoveTo(Vec2 position);
    Routine HideAfter(float seconds);

    Ref<Animator> ClickHandTip_;
    /// Seconds for one tap of the hand's clip.
    float ClickAnimClipTime_ = 1;
    Ref<Node> m_Target;
    Vec2 m_Offset{0, 0};
    RoutineHandle m_TimedHide;
    RoutineHandle m_Trace;
    /// What was open when the hand was sent out.
    Screens m_Beneath;
};

} // namespace quorin
