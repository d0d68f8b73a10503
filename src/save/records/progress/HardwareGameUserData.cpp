/*
 * Supplies the timed recovery of plays with its cycle and limit from the game settings.
 */
#include "save/records/progress/HardwareGameUserData.h"

#include "config/settings/GameSettings.h"
#include "engine/base/Saturate.h"
#include "save/GameDataManager.h"

namespace quorin {

float HardwareGameUserData::GetRecoverCycle() const {
    return static_cast<float>(GameDataManager::GameSetting().HardwareGameTimesRecoverCycle);
}

float HardwareGameUserData::GetRecoverMax() const {
    return static_cast<float>(GameDataManager::GameSetting().HardwareGameTimesRecoverLimit);
}

void HardwareGameUserData::SetCurrentValue(float value) {
    // A value beyond the range of int ends at the nearest limit, where a plain cast would be
    // undefined.
    remainTimes = SaturatingCast<int>(value);
}

} // namespace quorin
