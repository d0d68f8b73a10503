/*
 * Tells whether the double pay is running: it is while the saved duration is above zero.
 */
#include "characters/services/ExtraCoinsController.h"

#include "save/GameDataManager.h"
#include "save/records/hall/ExtraCoinsUserData.h"

namespace quorin {

bool ExtraCoinsController::GetIfBuff() const {
    return GameDataManager::ExtraCoinsUserData().GetDuration() > 0;
}

} // namespace quorin
