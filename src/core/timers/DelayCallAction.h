#pragma once

#include "core/base/MonoSingleton.h"
#include "core/timers/RoutineHost.h"
#include "engine/base/OrderedMap.h"

namespace quorin {

/// The SDK layer's host of delayed calls, named routines and per-frame actions. A restart leaves it alone.
class DelayCallAction : public MonoSingleton<DelayCallAction, RoutineHost> {
public:
    static constexpr std::string_view kPathInHierarchy = "[DelayCallAction]";

    /// Calls `action` with the frame time from the next pass on, in place of any of the same name.
    void AddUpdateAction(const std::string& name, Callback<float> action);
    void RemoveUpdateAction(const std::string& name) { updateActions.erase(name); }
    void RemoveAllUpdateAction() { updateActions.clear(); }

private:
    void OnUpdate() override;

    OrderedMap<std::string, Callback<float>> updateActions;
};

} // namespace quorin
