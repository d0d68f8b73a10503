#pragma once

#include "config/missions/AchievementCfgs.h"
#include "config/missions/DailyMissionCfgs.h"
#include "config/missions/PopupEventCfgs.h"
#include "config/missions/TutorialMissionCfgs.h"

#include <string>
#include <vector>

namespace quorin {

/// A goal, as a table row states it.
class IActionCondition {
public:
    virtual ~IActionCondition() = default;

    /// The name or number of an `ActionConditionTypeEnum`.
    virtual std::string GetActionType() const = 0;
    /// What the action is done to, then how much of it is asked for.
    virtual std::vector<std::string> GetActionValues() const = 0;
};

template <class Row>
class ActionCondition final : public IActionCondition {
public:
    explicit ActionCondition(const Row& row) : cfg(&row) {}

    std::string GetActionType() const override { return cfg->ActionType; }
    std::vector<std::string> GetActionValues() const override { return ValuesOf(*cfg); }

    const Row* cfg;

private:
    using Values = std::vector<std::string>;

    static Values ValuesOf(const AchievementCfg& row) { return {row.ActionID, row.ActionValue}; }
    static Values ValuesOf(const DailyMissionCfg& row) {
        return {row.ActionID, std::to_string(row.ActionValue)};
    }
    static Values ValuesOf(const TutorialMissionCfg& row) { return row.GetActionValues(); }
    static Values ValuesOf(const PopupEventCfg& row) { return row.GetActionValues(); }
};

using AchievementActionCondition = ActionCondition<AchievementCfg>;
using DailyMissionActionCondition = ActionCondition<DailyMissionCfg>;
using TutorialMissionActionCondition = ActionCondition<TutorialMissionCfg>;
using PopupEventActionCondition = ActionCondition<PopupEventCfg>;

} // namespace quorin
