/*
 * Sets the recovery limits again after each load, so a changed setting replaces the stored one.
 */
#include "save/records/hall/GameAccelUserData.h"

#include "config/settings/GameSettings.h"
#include "save/GameDataManager.h"

namespace quorin {

void GameAccelUserData::InitUserData() {
    const GameSetting& setting = GameDataManager::GameSetting();
    RecoverCycle = static_cast<float>(setting.GameAccelRecoverCycle);
    RecoverMax = static_cast<float>(setting.GameAccelRecoverMax);
    StoreMax = RecoverMax;
    // A timestamp above 0 keeps the stored amount.
    if (LastRecoverTimestamp <= 0)
        CurrentValue = RecoverMax;
}

} // namespace quorin
