/*
 * Raises a PC component by one level. Conditions and price come from the config held by the data
 * group; the grant raises the saved level, refreshes the benchmark and then announces the change.
 */
#include "economy/operations/PCComponentLevelUpPurchaseOperation.h"

#include "config/hall/PcComponentCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "engine/base/App.h"
#include "save/GameDataManager.h"
#include "save/records/progress/PcComponentUserData.h"

namespace quorin {

std::vector<DefaultConditioin> PCComponentLevelUpPurchaseOperation::GetPurchaseCondition() const {
    // Without a next model the conditions and the price are empty, and SetClaimGoods does the
    // refusing.
    return m_Data.IsEnable() ? ToConditions(m_Data.config->Unlocks) : std::vector<DefaultConditioin>();
}

std::vector<DefaultConsume> PCComponentLevelUpPurchaseOperation::GetPurchaseConsume() const {
    return m_Data.IsEnable() ? m_Data.config->GetConsumes(ignoreCoinCase) : std::vector<DefaultConsume>();
}

bool PCComponentLevelUpPurchaseOperation::SetClaimGoods() {
    if (!m_Data.IsEnable())
        return false;
    // Raised directly in the save record, so SaveData must follow.
    const int level = ++m_Data.userData->Level;
    GameDataManager::PcComponentUserData().SaveData();
    // The benchmark is optional; its score is updated before listeners hear of the new level.
    if (auto* benchmark = App::Find<RunScoreUpdater>())
        benchmark->UpdateScore();
    MEventCentre::Broadcast(MEventType::OnPCComponentLevelUp,
                            OnPCComponentLevelUpArgs{m_Data.config->ID, m_Data.Type_, level});
    return true;
}

} // namespace quorin
