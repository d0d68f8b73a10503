#pragma once

#include "core/timers/CoroutineManager.h"
#include "engine/base/Callback.h"

#include <string>

namespace quorin {

/// Registers a game's tick under its key for as long as its view lives: the view's end ends the tick, so a
/// game whose window went away mid-play leaves nothing running.
template <class Controller>
void AddQteTick(const std::string& key, const Object& view, float hopeDeltaTime = -1) {
    CoroutineManager::Instance().AddUpdate(
        key,
        Callback<float>(Ref<const Object>(view),
                        [](float deltaTime) { Controller::Instance().MTick(deltaTime); }),
        hopeDeltaTime);
}

} // namespace quorin
