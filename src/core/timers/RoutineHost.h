#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace quorin {

/// Runs routines and delayed calls for things that are no components, or whose node may go inactive first.
class RoutineHost : public Component {
public:
    /// Stops a routine of the same name first.
    void AddCoroutine(const std::string& name, Routine routine);
    void RemoveCoroutine(const std::string& name);
    /// Stops the named routines. Unnamed delayed calls go on.
    void RemoveAllCoroutine();

    /// Calls `action` after so many game seconds, and in the next frame at the earliest.
    void DelayStart(float seconds, Callback<> action) { StartRoutine(Delay(seconds, std::move(action))); }
    void NextFrame(Callback<> action) { DelayStart(0, std::move(action)); }

    static Routine Delay(float seconds, Callback<> action);

private:
    std::map<std::string, RoutineHandle> m_Coroutines;
};

} // namespace quorin
