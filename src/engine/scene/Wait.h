#pragma once

#include <cstdint>
#include <functional>

namespace quorin {

/// The points of a frame at which routines go on.
enum class RoutinePhase { FixedStep, Frame, EndOfFrame };

/// What a routine waits for. Make one with the functions below and `co_await` it.
struct Wait {
    RoutinePhase phase = RoutinePhase::Frame;
    std::int64_t firstFrame = 0;
    double gameTime = 0;
    double realTime = 0;
    /// It lives and dies with the routine, so it may capture `this` and locals by reference.
    std::function<bool()> condition;

    bool IsOver(RoutinePhase now) const;
};

Wait WaitFrame();
Wait WaitEndOfFrame();
Wait WaitFixedStep();
/// Game seconds. Always waits at least until the next frame.
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);
/// Asks once a frame, and does not wait at all if the condition holds already.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

} // namespace quorin
