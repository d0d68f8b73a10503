/*
 * Supplies the flyer recovery with its cycle, from the row of the storefront level, and its
 * limits, from the settings.
 */
#include "save/records/hall/HallOutSideUserData.h"

#include "config/hall/HallOutsideCfgs.h"
#include "config/settings/GameSettings.h"
#include "save/GameDataManager.h"

#include <algorithm>

namespace quorin {

float HallOutSideFlyer::GetRecoverCycle() const {
    const HallOutsideCfgs& levels = GameDataManager::HallOutsideCfgs();
    // With 5 levels in the table, level 9 reads row 5. The lower bound is applied last, so the
    // result is at least 1 even if maxlevel is 0.
    const int level = std::max(1, std::min(GameDataManager::HallOutSideUserData().Level, levels.maxlevel()));
    const HallOutsideCfg* row = levels.GetLevel(level);
    return row ? static_cast<float>(row->OutSideFlyerRecoverCycleSecond) : 0;
}

float HallOutSideFlyer::GetRecoverMax() const {
    return static_cast<float>(GameDataManager::GameSetting().OutSideFlyerRecoverMax);
}

float HallOutSideFlyer::GetStoreMax() const {
    constexpr float kRefillsStored = 3;
    // A recovery maximum of 10 gives a store of 30.
    return kRefillsStored * GetRecoverMax();
}

void HallOutSideFlyer::SaveData() {
    GameDataManager::HallOutSideUserData().SaveData();
}

} // namespace quorin
