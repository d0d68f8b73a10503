/*
 * Takes two numbers for the double-pay time from the settings: what one advert adds, and the limit
 * the duration interface asks for.
 */
#include "save/records/hall/ExtraCoinsUserData.h"

#include "config/settings/GameSettings.h"
#include "save/GameDataManager.h"

namespace quorin {

void ExtraCoinsUserData::AddTimeByAds() {
    AddDurationTime(GameDataManager::GameSetting().ExtracCoinsAddtimeByAds);
}

float ExtraCoinsUserData::GetMaxBenefitTimeLimit() const {
    return static_cast<float>(GameDataManager::GameSetting().ExtracCoinsTimeLimit);
}

} // namespace quorin
