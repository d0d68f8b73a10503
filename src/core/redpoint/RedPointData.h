#pragma once

#include "core/redpoint/RedPointDataArgs.h"
#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"

#include <string>
#include <vector>

namespace quorin {

/// Port: tells whether the thing behind a mission's or an achievement's dot is still there.
class RedPointValidator {
public:
    virtual ~RedPointValidator() = default;

    virtual bool IsMissionOfToday(const std::string& missionId) = 0;
    /// Reached, and its award not yet claimed.
    virtual bool IsAchievementClaimable(const std::string& achievementId) = 0;
};

/// Which red dots are lit. Dots of missions and achievements go out by themselves once they are stale.
class RedPointData {
public:
    using Conditions = OrderedMap<std::string, RedPointDataArgs>;

    RedPointData() = default;
    /// `saveHandler` runs after every change, and should store `GetDataListForSave()`.
    RedPointData(const std::vector<RedPointDataArgs>& saved, Callback<> saveHandler);

    Conditions* Find(const std::string& group);
    RedPointDataArgs* Find(const std::string& group, const std::string& condition);

    bool IsRedPointActive(const std::string& group, const std::string& condition);
    /// Takes the states as they stand, without looking for stale ones.
    bool IsHaveRedPointByGroup(const std::string& group);
    /// Ignores an empty group or condition.
    void SetRedPointActive(const std::string& group, const std::string& condition, bool isActive);

    /// The lit dots, in the order in which they first appeared.
    std::vector<RedPointDataArgs> GetDataListForSave() const;

private:
    OrderedMap<std::string, Conditions> RedPointsDic_;
    Callback<> m_SaveHandler;
};

} // namespace quorin
