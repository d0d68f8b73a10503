/*
 * Starts and stops the registered observers in the order of the map's keys. `Init` creates each
 * one and remembers it; `Clear` clears it and then removes it from `App`. The registrations
 * themselves stay, so `Init` can run again after `Clear`.
 */
#include "guide/observers/GameObserverManager.h"

#include "core/timers/GameAccel.h"
#include "core/timers/TimerManager.h"
#include "guide/missions/MissionHolders.h"
#include "guide/observers/DeliverObserver.h"
#include "guide/observers/InGameStatisticsObserver.h"

#include <ranges>
#include <utility>

namespace quorin {

namespace {

constexpr const char* kAccelRefillTimer = "UpdateGameAccelTime";

template <class T>
T& RunningObserver() {
    // Going through `Ref` makes a missing observer throw here.
    return *Ref<T>(App::Find<T>());
}

} // namespace

void GameObserverManager::Init() {
    // An observer's own `Init` runs inside `create`, so at that point it can find observers of
    // earlier turns but not of later ones.
    for (Kind& kind : m_Kinds | std::views::values)
        kind.running = &kind.create();
    TimerManager::Instance().AddTimerRepeat(kAccelRefillTimer, 1, &GameAccel::UpdateInfo);
}

void GameObserverManager::Clear() {
    TimerManager::Instance().BreakTimer(kAccelRefillTimer);
    for (Kind& kind : m_Kinds | std::views::values) {
        // The exchange forgets the observer before clearing it, so a repeated `Clear` does not
        // clear it twice. This has to precede `forget`, which takes the observer out of `App`.
        if (const Ref<BaseObserver> observer = std::exchange(kind.running, {}))
            observer->Clear();
        kind.forget();
    }
}

AchievementObserver& GameObserverManager::Achievement() {
    return RunningObserver<AchievementObserver>();
}

DeliverObserver& GameObserverManager::Deliver() {
    return RunningObserver<DeliverObserver>();
}

InGameStatisticsObserver& GameObserverManager::InGameStatisticsObserver() {
    // Inside this class the plain name means this method, so the type has to be qualified.
    return RunningObserver<quorin::InGameStatisticsObserver>();
}

TutorialMissionObservers& GameObserverManager::TutorialMission() {
    return RunningObserver<TutorialMissionObservers>();
}

} // namespace quorin
