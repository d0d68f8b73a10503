#pragma once

#include "guide/missions/BaseActionConditionObsever.h"

namespace quorin {

class TutorialMissionUserData;
struct AchievementUserModelArgs;
struct DailyMissionUserDatasArgs;

// Each of these announces and saves a progress that has changed, and ignores one that has not.

/// Stops adding at the target.
class AchievementObseverSimple final
    : public BaseActionConditionObsever<AchievementUserModelArgs, AchievementActionCondition> {
public:
    explicit AchievementObseverSimple(const AchievementCfg& row)
        : BaseActionConditionObsever(ActionCondition(row)) {}

    AchievementUserModelArgs* GetLocalData() const override;
    bool CheckProgress() const override;
    void AdProgress(std::int64_t ad) override;
    void SetProgress(std::int64_t count) override;
};

/// Goes on adding past the target. It has no record unless the mission is one of today's.
class DailyMissionObseverSimple final
    : public BaseActionConditionObsever<DailyMissionUserDatasArgs, DailyMissionActionCondition> {
public:
    explicit DailyMissionObseverSimple(const DailyMissionCfg& row)
        : BaseActionConditionObsever(ActionCondition(row)) {}

    DailyMissionUserDatasArgs* GetLocalData() const override;
    bool CheckProgress() const override;
    void AdProgress(std::int64_t ad) override;
    void SetProgress(std::int64_t count) override;
};

/// The whole chain shares one count, so only its current mission may have an observer.
class TutorialMissionObserver final
    : public BaseActionConditionObsever<TutorialMissionUserData, TutorialMissionActionCondition> {
public:
    explicit TutorialMissionObserver(const TutorialMissionCfg& row)
        : BaseActionConditionObsever(ActionCondition(row)) {}

    TutorialMissionUserData* GetLocalData() const override;
    bool CheckProgress() const override;
    void AdProgress(std::int64_t ad) override;
    void SetProgress(std::int64_t count) override;

private:
    std::int64_t GetTarget() const;
};

} // namespace quorin
