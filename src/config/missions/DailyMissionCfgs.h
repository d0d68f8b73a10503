#pragma once

#include "config/BaseCfgs.h"
#include "config/rules/CfgAwards.h"

namespace quorin {

struct DailyMissionCfg : schema::DailyMissionCfg {};

class DailyMissionCfgs : public BaseCfgs<DailyMissionCfg> {
public:
    /// The action of the mission that asks for all the others of its day.
    static constexpr std::string_view COMPLETEALL_TYPE = "CompleteDailyMission";

    bool IsCompleteAllMission(std::string_view id) const;
    /// The missions whose unlock condition holds now.
    std::vector<const DailyMissionCfg*> GetUnlockMissionsPool() const;
};

} // namespace quorin
