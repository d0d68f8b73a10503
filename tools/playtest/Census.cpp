/*
 * Measures how much the running game holds by asking the live singletons and walking the scene
 * tree, then prints the numbers as one line of text so that two moments of play can be compared.
 */
#include "playtest/Census.h"

#include "core/events/EventCenter.h"
#include "core/events/GameEventCentre.h"
#include "core/timers/TimerManager.h"
#include "engine/base/Format.h"
#include "engine/base/Signal.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"

namespace quorin {
namespace {

// Counts the node itself before its children, so a leaf gives 1 and a parent of two leaves gives
// 3.
std::size_t CountTree(const Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.Children())
        count += CountTree(*child);
    return count;
}

} // namespace

Census Census::Take() {
    return {
        .nodes = CountTree(Scene::Instance().Root()),
        .timers = static_cast<std::size_t>(TimerManager::Instance().Count()),
        .routines = App::Get<RoutineRunner>().Count(),
        .listeners = GameEventCentre::Instance().ListenerCount() + EventCenter::ListenerCount(),
        .signalListeners = SignalListeners::Total(),
    };
}

std::string Census::ToString() const {
    return Format("nodes {0}, timers {1}, routines {2}, listeners {3}, signal listeners {4}", nodes, timers,
                  routines, listeners, signalListeners);
}

} // namespace quorin
