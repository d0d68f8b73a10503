/*
 * Wraps delayed and repeated callbacks in routines and registers them by name with the routine
 * host.
 */
#include "core/timers/CoroutineManager.h"

#include "core/log/LLog.h"
#include "engine/scene/FrameClock.h"

namespace quorin {

void CoroutineManager::DelayStart(const std::string& name, float seconds, Callback<> action) {
    AddCoroutine(name, Delay(seconds, std::move(action)));
}

void CoroutineManager::AddUpdate(const std::string& name, Callback<float> onUpdate, float hopeDeltaTime) {
    AddCoroutine(name, MUpdateCall(std::move(onUpdate), hopeDeltaTime));
}

// The callback is taken by value so that it lives in the routine's own frame after `AddUpdate` has
// returned.
Routine CoroutineManager::MUpdateCall(Callback<float> onUpdate, float hopeDeltaTime) {
    const bool isRealTime = hopeDeltaTime > FrameClock::kFixedStepSeconds;
    // The default of -1 means every fixed step and passes silently; only a positive interval too
    // short to honour is logged.
    if (!isRealTime && hopeDeltaTime > 0) {
        LLog::w("协程Update", Format("在更新间隔{0}时，设定的更新频率{1}不会生效，将使用默认更新频率",
                                     FrameClock::Instance().DeltaTime(), hopeDeltaTime));
    }
    while (onUpdate) {
        co_await (isRealTime ? WaitRealSeconds(hopeDeltaTime) : WaitFixedStep());
        // Passes the nominal interval, not the time that really went by.
        onUpdate(isRealTime ? hopeDeltaTime : FrameClock::kFixedStepSeconds);
    }
}

} // namespace quorin
