/*
 * Sets an animator to the point that fits the in-game time of day: on enabling, at each tick of a
 * repeating timer and whenever the clock announces a change.
 */
#include "guide/clock/AnimFadeWithInGameTime.h"

#include "core/events/MEventCentre.h"
#include "core/timers/TimerManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "guide/clock/InGameTimeController.h"

namespace quorin {

REGISTER_COMPONENT(AnimFadeWithInGameTime)

void AnimFadeWithInGameTime::UpdateAnim() {
    const int secondOfDay = InGameTimeController::Instance().Now().SecondOfDay();
    for (const AnimFadeWithInGameTimeSetting& setting : Settings_) {
        // Empty outside the setting's window, and the search goes on. A progress of 0 still
        // counts, since the optional is tested and not its number.
        if (const auto progress = setting.GetNormalizeTime(secondOfDay)) {
            Animator_->Play(setting.ClipName, Animator::kAnyLayer, *progress);
            return;
        }
    }
}

void AnimFadeWithInGameTime::OnEnable() {
    UpdateAnim();
    // The key holds this instance's id, so several of these components keep separate timers.
    TimerManager::Instance().AddTimerRepeat(m_Timer, 1, {this, &AnimFadeWithInGameTime::UpdateAnim});
    MEventCentre::AddListener(MEventType::OnInGameTimeChanged_NoArgs, this,
                              &AnimFadeWithInGameTime::UpdateAnim);
}

void AnimFadeWithInGameTime::OnDisable() {
    if (App::IsShuttingDown())
        return;
    TimerManager::Instance().BreakTimer(m_Timer);
    MEventCentre::RemoveListener(this);
}

} // namespace quorin
