/*
 * Places the tapping hand on a point, on a node that may move, or along a trace for a number of
 * taps. Each start records which popups are open, and a popup that is not in that record counts as
 * covering the hand. While covered, the hand is faded out and reports no tap point. The animator's
 * "Click" and "LoopClick" flags serve as the record of whether it is tapping.
 */
#include "guide/tips/GuideHandTips.h"

#include "engine/animation/Animator.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/HitBox.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"
#include "guide/manager/GuideManager.h"
#include "ui/popups/PopBase.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopBase.h"
#include "ui/popups/StackPopManager.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(GuideHandTips)

void GuideHandTips::Hint(const Ref<Node>& target, Vec2 offset) {
    const Ref<GuideManager> manager = GuideManager::Find();
    if (target && manager && manager->GetHandTips())
        manager->GetHandTips()->PointAt(*target, kHintTaps, offset);
}

Vec2 GuideHandTips::MiddleOf(const Node& node) {
    // A hit box takes precedence over the rectangle, so the finger follows the area that takes the
    // taps where the two differ.
    const Ref<HitBox> box = node.Get<HitBox>();
    return node.ToWorld((box ? box->GetBox() : node.GetRect()).Center());
}

void GuideHandTips::ShowHandTipClick(Vec2 position, int loopTimes) {
    m_Beneath = OpenScreens();
    // The old timer and target go first, or an earlier hint could hide the new one early or drag
    // it back. Three taps of a 1-second clip set a new timer of 3 seconds.
    m_TimedHide.Stop();
    m_Target.Reset();
    MoveTo(position);
    ClickHandTip_->SetBool("Click", true);
    if (loopTimes > 0)
        m_TimedHide = StartRoutine(HideAfter(ClickAnimClipTime_ * static_cast<float>(loopTimes)));
}

void GuideHandTips::PointAt(Node& target, int loopTimes, Vec2 offset) {
    ShowHandTipClick(MiddleOf(target) + offset, loopTimes);
    // Set after `ShowHandTipClick`, which clears the target.
    m_Target = target;
    m_Offset = offset;
}

void GuideHandTips::HideHandTipClick() {
    m_Target.Reset();
    ClickHandTip_->SetBool("Click", false);
    ClickHandTip_->SetBool("LoopClick", false);
}

Routine GuideHandTips::HideAfter(float seconds) {
    co_await WaitSeconds(seconds);
    HideHandTipClick();
}

void GuideHandTips::ShowHandTipsTrace(Ref<Node> target, float duration, Callback<> onComplete) {
    m_Trace.Stop();
    // `duration` is handed on as a number of taps, not seconds: 3 with a clip of 0.5 seconds lasts
    // 1.5 seconds.
    m_Trace = StartRoutine(IShowHandTipsTrace(std::move(target), {0, 0}, duration, std::move(onComplete)));
}

Routine GuideHandTips::IShowHandTipsTrace(Ref<Node> target, Vec2 offset, float clickTimes,
                                          Callback<> onComplete) {
    const FrameClock& clock = App::Get<FrameClock>();
    const double end = clock.Time() + clickTimes * ClickAnimClipTime_;
    m_Beneath = OpenScreens();
    m_TimedHide.Stop();
    m_Target.Reset();
    ClickHandTip_->PlayFromStart("PlayTraceClick");
    ClickHandTip_->SetBool("LoopClick", true);
    // The end time is fixed at the start. A target that is empty or disappears ends the trace
    // early, and `onComplete` still runs.
    while (target && clock.Time() <= end) {
        MoveTo(Vec2(target->GetPosition()) + offset);
        co_await WaitFrame();
    }
    ClickHandTip_->SetBool("LoopClick", false);
    onComplete();
}

GuideHandTips::Screens GuideHandTips::OpenScreens() {
    Screens open;
    if (const Ref<PopBase> pop = PopManager::Instance().GetShownPop())
        open[0] = pop->GetNode();
    if (const Ref<StackPopBase> stacked = StackPopManager::Instance().HandingStackPop())
        open[1] = stacked->GetNode();
    return open;
}

// Sent out over popup A, the hand is covered once B is stacked on it and uncovered when B closes.
// Closing A covers nothing, as only newcomers count.
bool GuideHandTips::IsCovered() const {
    return std::ranges::any_of(OpenScreens(), [this](const Ref<Node>& screen) {
        return screen && std::ranges::find(m_Beneath, screen) == m_Beneath.end();
    });
}

std::optional<Vec2> GuideHandTips::GetTapPoint() const {
    if (IsCovered() || (!ClickHandTip_->GetBool("Click") && !ClickHandTip_->GetBool("LoopClick")))
        return std::nullopt;
    return Vec2(ClickHandTip_->GetNode().GetPosition());
}

std::optional<Rect> GuideHandTips::GetPointedArea() const {
    const std::optional<Vec2> point = GetTapPoint();
    if (!point)
        return std::nullopt;
    const Node& layer = GetNode();
    const Rect glove = layer.GetWorld().Apply(FootprintAt(layer.ToLocal(*point), layer.GetRect()));
    // A trace leaves `m_Target` empty, so its area is the glove alone.
    return m_Target ? glove.Union(m_Target->GetWorldRect()) : glove;
}

void GuideHandTips::OnLateUpdate() {
    // Out of sight under a popup that opened over the hand's target, and back once it has closed.
    if (const Ref<CanvasGroup> group = GetNode().Get<CanvasGroup>())
        group->SetAlpha(IsCovered() ? 0.f : 1.f);
    // The hand keeps following while it is faded out, so it reappears in the right place.
    if (m_Target)
        MoveTo(MiddleOf(*m_Target) + m_Offset);
}

namespace {

/// The room the glove needs beside the point it taps, or it reaches in from the other side.
constexpr float kReach = 110;
/// The square that the glove covers from that point.
constexpr float kGloveSize = 124;

/// The hand reaches in from the lower right, unless that would put it off the screen.
Vec2 ReachingSide(Vec2 point, const Rect& layer) {
    // With a right edge at 540, a point at x 450 needs 560 and flips to -1, while one at 400 needs
    // 510 and keeps 1. The y side flips likewise near the bottom edge.
    return {point.x + kReach > layer.max.x ? -1 : 1, point.y - kReach < layer.min.y ? -1 : 1};
}

} // namespace

Rect GuideHandTips::FootprintAt(Vec2 point, const Rect& layer) {
    // From (0, 0) with room on both sides the corner is (124, -124), giving a square from (0,
    // -124) to (124, 0). A flipped side puts the corner left or above, hence the min and max
    // below.
    const Vec2 corner = point + ReachingSide(point, layer) * Vec2(kGloveSize, -kGloveSize);
    return {glm::min(point, corner), glm::max(point, corner)};
}

void GuideHandTips::MoveTo(Vec2 position) {
    const Rect layer = GetNode().GetRect();
    const Vec2 point = GetNode().ToLocal(position);
    Node& hand = ClickHandTip_->GetNode();
    hand.SetLocalPosition(point);
    // A negative scale mirrors the hand. It must use the same side as `FootprintAt`, or the
    // reported area would no longer match the glove.
    hand.SetScale(ReachingSide(point, layer));
}

} // namespace quorin
