/*
 * Counts clicks for coroutines to wait on and runs the button's four animations, one tween slot
 * for each UIButtonTweenType. TryPlayTweener is the single way to start one: it asks StartTween
 * for the tween, stores it in its slot, and on completion returns the button to its idle
 * animation. The resting scale and angle taken in OnCreate are what releases and DisInitTweens go
 * back to.
 */
#include "ui/buttons/UIButton.h"

#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tweens.h"

namespace quorin {

REGISTER_COMPONENT(UIButton)

void UIButton::Click() {
    // Handlers run before the count rises, so a coroutine in IWaitUntilClick resumes after they
    // have done their work.
    RaiseClick();
    ++m_Clicks;
}

Routine UIButton::IWaitUntilClick(bool completeIfInvisible, float checkDeltaTime) {
    for (const int clicksBefore = m_Clicks; m_Clicks == clicksBefore;) {
        co_await WaitSeconds(checkDeltaTime > 0 ? checkDeltaTime : FrameClock::kFixedStepSeconds);
        // Comes straight after the wait, because the button may have been destroyed meanwhile and
        // the loop condition reads its members.
        if (!IsAlive() || (completeIfInvisible && !GetNode().IsActiveInTree()))
            co_return;
    }
}

void UIButton::SetStandbyEffect(UIStandby effect) {
    // On a disabled button the new effect is only stored; InitTweeners picks it up at the next
    // enable.
    if (std::exchange(StandbyEffect_, effect) == effect || !IsActiveAndEnabled())
        return;
    DisInitTweens();
    TryPlayTweener(UIButtonTweenType::Standby);
}

bool UIButton::TryPlayTweener(UIButtonTweenType type, Callback<> callOnComplete) {
    if (!IsActiveAndEnabled() || TweenOf(type).IsPlaying())
        return false;
    // Clears what the slot still holds, such as an idle tween paused by a press, before a new one
    // takes its place.
    TweenOf(type).Kill();
    TweenOf(type) = StartTween(type);
    if (!TweenOf(type).IsActive()) {
        callOnComplete();
        return false;
    }
    // After these two the button is back at its resting scale, so the idle animation may begin,
    // unless a finger is already down again.
    const bool endsAtRest = type == UIButtonTweenType::OnUp || type == UIButtonTweenType::Appear;
    TweenOf(type).OnComplete({this, [this, endsAtRest, callOnComplete] {
                                  if (endsAtRest && !IsDown_)
                                      TryPlayTweener(UIButtonTweenType::Standby);
                                  callOnComplete();
                              }});
    return true;
}

void UIButton::OnPointerDown(const PointerEvent&) {
    // A second touch before the release does not replay the press.
    if (!std::exchange(IsDown_, true))
        TryPlayTweener(UIButtonTweenType::OnDown, {this, [this] { onDown(); }});
}

void UIButton::OnPointerUp(const PointerEvent&) {
    IsDown_ = false;
    TryPlayTweener(UIButtonTweenType::OnUp, {this, [this] { onUp(); }});
}

void UIButton::OnCreate() {
    if (!TweenNode_)
        TweenNode_ = GetNode();
    ScaleBase_ = TweenNode_->GetScale();
    AngleBase_ = TweenNode_->GetRotation();
}

void UIButton::OnDisable() {
    IsDown_ = false;
    DisInitTweens();
}

void UIButton::InitTweeners() {
    // Appear starts nothing when no such effect is set, and then idling begins at once. Otherwise
    // the end of Appear starts it.
    if (!TryPlayTweener(UIButtonTweenType::Appear))
        TryPlayTweener(UIButtonTweenType::Standby);
}

void UIButton::DisInitTweens() {
    for (const Tween& tween : ActiveTweens_)
        tween.Kill();
    // The animated node may already be gone when the button is disabled.
    if (!TweenNode_)
        return;
    TweenNode_->SetScale(ScaleBase_);
    TweenNode_->SetRotation(AngleBase_);
}

Tween UIButton::StartTween(UIButtonTweenType type) {
    constexpr float kPressedScale = 0.95f;
    constexpr float kAppearSeconds = 0.5f;
    const bool shrinks = UIClickTweenType_ == UIClickTweenType::PressShrink;
    if (type == UIButtonTweenType::OnDown && shrinks) {
        // Breathing scales the same node and would fight the press. The end of OnUp starts the
        // idle animation anew.
        TryPauseTweener(UIButtonTweenType::Standby);
        return Tweens::Scale(*TweenNode_, ScaleBase_ * kPressedScale, PressShrinkTime_);
    }
    if (type == UIButtonTweenType::OnUp && shrinks)
        return Tweens::Scale(*TweenNode_, ScaleBase_, PressShrinkTime_);
    if (type == UIButtonTweenType::Appear && AppearEffect_ == UIAppear::Expand) {
        TweenNode_->SetScale(0.f);
        return Tweens::Scale(*TweenNode_, ScaleBase_, kAppearSeconds).SetEase(Ease::OutBack);
    }
    return type == UIButtonTweenType::Standby ? StartStandby() : Tween();
}

Tween UIButton::StartStandby() {
    constexpr float kBreathScale = 1.1f;
    constexpr float kShakeDegrees = 30;
    constexpr float kShakeLegSeconds = 0.05f;
    constexpr int kShakeLegs = 8;
    constexpr float kShakeRestSeconds = 2;

    Node& node = *TweenNode_;
    if (StandbyEffect_ == UIStandby::Breath)
        return Tweens::Scale(node, ScaleBase_ * kBreathScale, 1)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kForever, LoopMode::Yoyo);
    if (StandbyEffect_ != UIStandby::ShakeRotate)
        return {};
    node.SetRotation(AngleBase_);
    // One round swings out in 0.05 s, makes 8 legs of 0.05 s, and returns in 0.05 s: 0.5 s of
    // shaking, then 2 s of rest. Eight legs, being even, end on the side where they began.
    return Tweens::NewSequence(node)
        .Append(Tweens::Rotate(node, kShakeDegrees, kShakeLegSeconds))
        .Append(Tweens::Rotate(node, -kShakeDegrees, kShakeLegSeconds).SetLoops(kShakeLegs, LoopMode::Yoyo))
        .Append(Tweens::Rotate(node, AngleBase_, kShakeLegSeconds))
        .AppendDelay(kShakeRestSeconds)
        .SetLoops(Tween::kForever);
}

} // namespace quorin
