#pragma once

#include "core/base/BaseObserver.h"
#include "core/base/Singleton.h"

#include <map>
#include <memory>

namespace quorin {

class AchievementObserver;
class DeliverObserver;
class InGameStatisticsObserver;
class TutorialMissionObservers;

/// The order in which the observers are made, which is the order in which they hear an event.
enum class ObserverTurn {
    HallDec,
    PCGame,
    DailyMission,
    HallStaff,
    Deliver,
    Achievement,
    HallAllNight,
    TutorialMission,
    HallSpecialCustomer,
    Rubbish,
    Expatriate,
    InGameStatistics,
    RandEvent,
    LocalNotification,
    /// Any number of others, in the order of their registration.
    Wings,
};

/// Makes the game's long-lived observers at every start, and clears them at a restart. A feature registers
/// its own from its wiring; while the game runs, any tier finds it with `App::Find<T>()`.
///
///     GameObserverManager::Instance().Register<HallStaffObserver>(ObserverTurn::HallStaff);
class GameObserverManager : public Singleton<GameObserverManager> {
public:
    /// If T has an `Init()`, that runs right after its constructor.
    template <std::derived_from<BaseObserver> T>
    void Register(ObserverTurn turn) {
        m_Kinds.emplace(turn, Kind{.create = Create<T>, .forget = App::Remove<T>});
    }

    /// Once the game has been announced as initialised.
    void Init();
    void Clear();

    // These throw outside `Init` and `Clear`.
    static AchievementObserver& Achievement();
    static DeliverObserver& Deliver();
    static quorin::InGameStatisticsObserver& InGameStatisticsObserver();
    static TutorialMissionObservers& TutorialMission();

private:
    struct Kind {
        BaseObserver& (*create)();
        void (*forget)();
        Ref<BaseObserver> running;
    };

    template <class T>
    static BaseObserver& Create() {
        T& observer = App::Provide<T>(std::make_shared<T>());
        if constexpr (requires { observer.Init(); })
            observer.Init();
        return observer;
    }

    std::multimap<ObserverTurn, Kind> m_Kinds;
};

} // namespace quorin
