#pragma once

#include "engine/scene/Routine.h"
#include "screens/hud/FuncButton.h"

namespace quorin {

class Animator;

/// Speeds the cafe up while it is held, for as long as the points last. Its ring shows what is left.
class FuncButton_Accel : public FuncButton<FuncButton_Accel> {
public:
    void OnClickButton() override;
    bool IsUsing() const { return SucUserThisTime_; }

private:
    FIELDS(Animator_, Animator2_)

    void OnEnable() override;
    void OnDisable() override;
    Routine FollowStock();
    Routine WatchPress();
    void UpdatePress();
    void SetIsUsing(bool isUsing);
    void ToggleSound(bool play);

    /// The ring, which is scrubbed: the start of its clip is a full stock and the end an empty one.
    Ref<Animator> Animator_;
    /// The icon.
    Ref<Animator> Animator2_;
    bool SucUserThisTime_ = false;
    /// The top-up was offered during this press, which uses no more points from then on.
    bool m_HasPopAccel = false;
    bool m_IsPlayingSound = false;
};

} // namespace quorin
