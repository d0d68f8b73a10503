/*
 * Keeps the tutorial missions sorted by Order, so that GetMissionByOrder can index them directly
 * instead of searching.
 */
#include "config/missions/TutorialMissionCfgs.h"

#include "core/log/LLog.h"
#include "engine/base/Format.h"

#include <algorithm>

namespace quorin {

const TutorialMissionCfg* TutorialMissionCfgs::GetMissionByOrder(int order) const {
    const auto& missions = DesList();
    // Running past the end is how the chain finishes, so it is not logged.
    if (order > std::ssize(missions))
        return nullptr;
    if (order < 1) {
        LLog::e(kConfigLogTag, Format("Index Error, index={0},tutorialMissionCfgs.Count={1}",
                                      std::int64_t{order} - 1, missions.size()));
        return nullptr;
    }

    // Order 3 reads index 2, which holds mission 3 only if the numbers run from 1 without gaps or
    // duplicates.
    const Row& mission = missions[order - 1];
    if (mission.Order != order)
        LLog::e("",
                Format("Config order not match,result.Order={0},request order={1}", mission.Order, order));
    return &mission;
}

void TutorialMissionCfgs::DoAfterConfigLoaded(std::vector<Row>& rows) {
    std::ranges::stable_sort(rows, {}, &Row::Order);
}

} // namespace quorin
