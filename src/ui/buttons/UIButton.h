#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/controls/Button.h"

#include <array>

namespace quorin {

NAMED_ENUM(UIClickTweenType, None, PressShrink)
NAMED_ENUM(UIStandby, None, Breath, ShakeRotate)
NAMED_ENUM(UIAppear, None, Expand)

enum class UIButtonTweenType { OnDown, OnUp, Standby, Appear };

/// The game's button. It can shrink under the finger, draw attention while idle, and grow into view.
/// It reports a click even while it is not interactable, so that a screen can say why it refuses.
class UIButton : public Button {
public:
    UIButton() : Button(1) {}

    void Click() override;
    /// Looks every `checkDeltaTime` seconds; 0 means every fixed step.
    Routine IWaitUntilClick(bool completeIfInvisible = false, float checkDeltaTime = 0);
    bool IsDown() const { return IsDown_; }

    void SetStandbyEffect(UIStandby effect);
    /// False if the animation is playing already, or if there is none: then the callback runs at once.
    bool TryPlayTweener(UIButtonTweenType type, Callback<> callOnComplete = {});
    void TryPauseTweener(UIButtonTweenType type) { TweenOf(type).Pause(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent&) override { IsDown_ = false; }

    /// These two are raised when their animation ends, not at the touch.
    Signal<> onDown;
    Signal<> onUp;

protected:
    // An override of any of these calls it.
    void OnCreate() override;
    void OnEnable() override { InitTweeners(); }
    void OnDisable() override;

private:
    FIELDS(UIClickTweenType_, StandbyEffect_, AppearEffect_, TweenNode_, PressShrinkTime_)

    Tween& TweenOf(UIButtonTweenType type) { return ActiveTweens_.at(static_cast<std::size_t>(type)); }
    void InitTweeners();
    void DisInitTweens();
    /// Empty if the button has no such animation.
    Tween StartTween(UIButtonTweenType type);
    Tween StartStandby();

    UIClickTweenType UIClickTweenType_ = UIClickTweenType::PressShrink;
    UIStandby StandbyEffect_ = UIStandby::None;
    UIAppear AppearEffect_ = UIAppear::None;
    /// The node that is animated; the button's own unless set.
    OptionalRef<Node> TweenNode_;
    float PressShrinkTime_ = 0.1f;

    Vec2 ScaleBase_{1, 1};
    float AngleBase_ = 0;
    std::array<Tween, 4> ActiveTweens_;
    bool IsDown_ = false;
    int m_Clicks = 0;
};

} // namespace quorin
