#pragma once

#include "engine/base/OrderedMap.h"
#include "save/files/BaseUserData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

struct AchievementUserModelArgs {
    FIELDS(ID, ProgressValue, HasClaimAward, HasMeetCondition)

    /// Whether the target has been reached. Progress beyond it is cut back. The caller saves.
    bool CheckProgress();

    std::string ID;
    std::int64_t ProgressValue = 0;
    bool HasClaimAward = false;
    bool HasMeetCondition = false;
};

class AchievementUserData final : public BaseUserData<AchievementUserData> {
public:
    /// Made on first request; null only when the table has no such achievement.
    AchievementUserModelArgs* Find(const std::string& achvID);
    std::vector<AchievementUserModelArgs*> GetList();

private:
    FIELDS(AchievementDatasD_)

    OrderedMap<std::string, AchievementUserModelArgs> AchievementDatasD_;
};

} // namespace quorin
