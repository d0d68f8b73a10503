/*
 * Filters the table afresh at each call, so a newly bought decoration counts at once; a game with
 * any other UnlockType needs only IsOn to be 1.
 */
#include "config/vip/VipGameCfgs.h"

#include "config/rules/RuleEnums.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"

namespace quorin {

std::vector<const VipGameCfg*> VipGameCfgs::GetIsOnCfg() const {
    return Where([](const Row& game) {
        const bool needsDecoration = game.UnlockType == EnumName(ConditionTypeEnum::unlockHallDec);
        return game.IsOn == 1 && (!needsDecoration ||
                                  GameDataManager::HallDecorationUserData().HasDecoration(game.UnlockValue));
    });
}

} // namespace quorin
