/*
 * Takes one errand from acceptance, which stamps its record with an end time, to completion, which
 * pays its awards, and saves after each.
 */
#include "characters/expatriates/ExpatriatesMissionOperation.h"

#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/SubbranchFactory.h"
#include "config/people/ExpatriatesCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "save/GameDataManager.h"
#include "save/records/people/ExpatriatesUserData.h"

namespace quorin {

bool ExpatriatesMissionOperation::AcceptMission() const {
    // Asked first: a record without an end would count as an errand that is done.
    const std::optional<std::int64_t> now = GameDataManager::GetServerTimeStamp();
    const ExpatriatesCfg* config = GameDataManager::ExpatriatesCfgs().FindConfig(m_Mission);
    // Leaves before the record is touched, so a refused errand leaves no trace in the save.
    if (!now || !config)
        return false;

    ExpatriatesUserData& errands = GameDataManager::ExpatriatesUserData();
    // With a server time of 1000 and a WaitTime of 600 the end is 1600, and IsMissionOver turns
    // true at 1601. It is set before the broadcast, so listeners already find it.
    errands.Find(m_Mission, true)->EndStamp = *now + config->WaitTime;
    MEventCentre::Broadcast(MEventType::OnExpatriatesAccept, OnExpatriatesAcceptArgs{m_Mission});
    errands.SaveData();
    return true;
}

void ExpatriatesMissionOperation::CompleteMission() const {
    const ExpatriatesCfg* config = GameDataManager::ExpatriatesCfgs().FindConfig(m_Mission);
    ExpatriatesUserData& errands = GameDataManager::ExpatriatesUserData();
    // The row is checked first; otherwise an errand could be completed with no awards to read.
    // Nothing is paid or saved when the records decline.
    if (!config || !errands.CompleteMission(m_Mission))
        return;
    GameFactoryManager::SubbranchFactory().AddAndShowGetItem(ToGoods(config->Awards));
    errands.SaveData();
}

} // namespace quorin
