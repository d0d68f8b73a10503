/*
 * Works out which errands can be offered from the table and which one is under way from the saved
 * records, keeping no state of its own, so each call sees the current data.
 */
#include "characters/expatriates/ExpatriateController.h"

#include "characters/expatriates/ExpatriatesFactory.h"
#include "characters/factories/GameFactoryManager.h"
#include "config/people/ExpatriatesCfgs.h"
#include "core/math/RandomPicks.h"
#include "economy/rules/ConditionHelper.h"
#include "save/GameDataManager.h"
#include "save/records/people/ExpatriatesUserData.h"

namespace quorin {

std::vector<std::string> ExpatriateController::GetAllMeetConditionExpatriate() const {
    std::vector<std::string> ids;
    for (const ExpatriatesCfg& errand : GameDataManager::ExpatriatesCfgs().DesList())
        if (ConditionHelper::IsMeetCondition(errand.ComeConditions))
            ids.push_back(errand.ID);
    return ids;
}

Ref<ExpatriatesNode> ExpatriateController::CreateExpatriateNode() const {
    // Conditions are evaluated at the moment of the call. With no offers the method returns before
    // the draw, which needs at least one id.
    const std::vector<std::string> offers = GetAllMeetConditionExpatriate();
    if (offers.empty())
        return {};
    return GameFactoryManager::Expatriates().SpawnExpatriates(GetRandElement(offers));
}

const ExpatriatesUserDataArgs* ExpatriateController::GetRunningMission() const {
    const auto& running = GameDataManager::ExpatriatesUserData().GetList();
    // The first record counts as the errand under way. The pointer leads into the saved list, so
    // use it before that list changes.
    return running.empty() ? nullptr : &running.front();
}

bool ExpatriateController::IsMissionOver() const {
    const ExpatriatesUserDataArgs* mission = GetRunningMission();
    const std::optional<std::int64_t> now = GameDataManager::GetServerTimeStamp();
    // Without server time the errand counts as not over. The comparison is strict: with an
    // EndStamp of 1000 it is still running at 1000 and over at 1001.
    return mission && now && *now > mission->EndStamp;
}

} // namespace quorin
