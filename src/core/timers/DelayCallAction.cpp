#include "core/timers/DelayCallAction.h"

#include "engine/scene/FrameClock.h"

namespace quorin {

void DelayCallAction::AddUpdateAction(const std::string& name, Callback<float> action) {
    updateActions[name] = std::move(action);
}

void DelayCallAction::OnUpdate() {
    const float frameTime = FrameClock::Instance().DeltaTime();
    // A copy, because an action may add and remove actions.
    for (const auto& [name, action] : OrderedMap(updateActions)) {
        if (updateActions.contains(name))
            Guarded(name, [&] { action(frameTime); });
    }
}

} // namespace quorin
