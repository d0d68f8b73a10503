#pragma once

#include "engine/base/OrderedMap.h"
#include "save/records/daily/BaseDailyUserDatas.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

struct DailyMissionUserDatasArgs {
    FIELDS(ID, ProgressValue, HasClaimAward, HasMeetCondition)

    /// Whether the target has been reached. Once it has, it stays reached.
    bool CheckProgress();

    std::string ID;
    std::int64_t ProgressValue = 0;
    bool HasClaimAward = false;
    bool HasMeetCondition = false;
};

/// Today's missions. A new day replaces them, so keep ids, not pointers.
class DailyMissionUserDatas final : public BaseDailyUserDatas {
public:
    /// The mission that asks for all the others comes first.
    std::vector<DailyMissionUserDatasArgs*> GetMissions();
    DailyMissionUserDatasArgs* FindMission(std::string_view id) { return ExcuteMissions_.Find(id); }
    void Dev_GenNewMissions();

private:
    FIELDS_AFTER(BaseDailyUserDatas, ExcuteMissions_)

    void OnPassDay() override { GenNewMissions(); }
    void GenNewMissions();

    OrderedMap<std::string, DailyMissionUserDatasArgs> ExcuteMissions_;
};

} // namespace quorin
