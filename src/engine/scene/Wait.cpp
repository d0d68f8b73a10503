/*
 * Makes the conditions that routines wait on and tests them. Each maker sets only the limits it
 * needs; IsOver wants all of them met in the right phase.
 */
#include "engine/scene/Wait.h"

#include "engine/base/Clock.h"
#include "engine/scene/FrameClock.h"

namespace quorin {
namespace {

/// Sixty frames must count as a whole second, whatever the rounding.
constexpr double kWaitTolerance = 1e-5;

} // namespace

bool Wait::IsOver(RoutinePhase now) const {
    if (now != phase)
        return false;
    const FrameClock& frames = FrameClock::Instance();
    // Limits left at zero are met from the start. The condition comes last, so it is not called
    // before the others hold.
    return frames.FrameCount() >= firstFrame && frames.Time() >= gameTime &&
           (realTime <= 0 || App::Get<Clock>().MonotonicSeconds() >= realTime) && (!condition || condition());
}

Wait WaitFrame() {
    return {.firstFrame = FrameClock::Instance().FrameCount() + 1};
}

Wait WaitEndOfFrame() {
    // With no first frame set, this can end within the current frame.
    return {.phase = RoutinePhase::EndOfFrame};
}

Wait WaitFixedStep() {
    return {.phase = RoutinePhase::FixedStep};
}

Wait WaitSeconds(float seconds) {
    Wait wait = WaitFrame();
    // Wait for 1 second at time 5 and it ends from 5.99999 on.
    wait.gameTime = FrameClock::Instance().Time() + seconds - kWaitTolerance;
    return wait;
}

Wait WaitRealSeconds(float seconds) {
    Wait wait = WaitFrame();
    wait.realTime = App::Get<Clock>().MonotonicSeconds() + seconds - kWaitTolerance;
    return wait;
}

Wait WaitUntil(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

Wait WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

} // namespace quorin
