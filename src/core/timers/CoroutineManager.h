#pragma once

#include "core/base/IManager.h"
#include "core/base/MonoSingleton.h"
#include "core/timers/RoutineHost.h"

namespace quorin {

/// The game's host of named routines. A restart stops them all.
class CoroutineManager : public MonoSingleton<CoroutineManager, RoutineHost>, public IManager {
public:
    void Init() override {}
    void RemoveAll() { RemoveAllCoroutine(); }

    using RoutineHost::DelayStart;
    /// A delayed call that `RemoveCoroutine(name)` cancels, and another of the same name replaces.
    void DelayStart(const std::string& name, float seconds, Callback<> action);

    /// Calls `onUpdate` with its interval until the name is removed or the callback's owner is gone: every
    /// `hopeDeltaTime` real seconds, or at every fixed step if that is no longer than one.
    void AddUpdate(const std::string& name, Callback<float> onUpdate, float hopeDeltaTime = -1);

private:
    static Routine MUpdateCall(Callback<float> onUpdate, float hopeDeltaTime);
};

} // namespace quorin
