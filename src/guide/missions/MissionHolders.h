#pragma once

#include "config/rules/RuleEnums.h"
#include "core/base/BaseObserver.h"

#include <memory>
#include <vector>

namespace quorin {

class AchievementObseverSimple;
class DailyMissionObseverSimple;
class TutorialMissionObserver;
struct OnDailyMissionResetArgs;
struct TutorialMissionCfg;

/// Keeps an observer for every achievement.
class AchievementObserver final : public BaseObserver {
public:
    using Observers = std::vector<std::shared_ptr<AchievementObseverSimple>>;

    void Init();
    void Clear() override { ActiveAchieveObsever_.clear(); }
    /// In table order.
    Observers GetObservers() const { return ActiveAchieveObsever_; }

private:
    Observers ActiveAchieveObsever_;
};

/// Keeps an observer for every daily mission, and makes them anew with each day's missions.
class DailyMissionObserver final : public BaseObserver {
public:
    void Init();
    void Clear() override;

private:
    void ObserveTodaysMissions();
    void OnDailyMissionReset(const OnDailyMissionResetArgs& args);

    std::vector<std::shared_ptr<DailyMissionObseverSimple>> ActiveDailyMissionObsever_;
};

/// Keeps the observer of the current mission of the chain.
class TutorialMissionObservers final : public BaseObserver {
public:
    void Init() { ObserveCurrentMission(); }
    void Clear() override { CurrentObserve_.reset(); }

    /// Call it after moving the chain. Past its end, the last observer stays.
    void ObserveCurrentMission();
    /// `Nil`, with an error, when no mission is observed or its action is unknown.
    ActionConditionTypeEnum GetActionType() const;

private:
    void ObserveMission(const TutorialMissionCfg& mission);

    std::shared_ptr<TutorialMissionObserver> CurrentObserve_;
};

} // namespace quorin
