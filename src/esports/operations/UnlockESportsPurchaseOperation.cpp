/*
 * Opens the e-sports wing as a purchase whose condition, price and effect are supplied here to the
 * base class. TryUnlockESports runs that purchase only while the wing is closed, and the call that
 * succeeds also builds two areas for free.
 */
#include "esports/operations/UnlockESportsPurchaseOperation.h"

#include "config/settings/GameSettings.h"
#include "core/events/MEventCentre.h"
#include "economy/CenterMessages.h"
#include "esports/operations/ESportsAreaLevelUpPurchaseOperation.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsUserData.h"

namespace quorin {

std::vector<DefaultConditioin> UnlockESportsPurchaseOperation::GetPurchaseCondition() const {
    return {DefaultConditioin(ConditionTypeEnum::needVIP,
                              std::to_string(GameDataManager::GameSetting().UnlockESportsNeedMembers))};
}

std::vector<DefaultConsume> UnlockESportsPurchaseOperation::GetPurchaseConsume() const {
    return {GetCoinConsume(GameDataManager::GameSetting().UnlockESportsConsumeCoin)};
}

bool UnlockESportsPurchaseOperation::SetClaimGoods() {
    ESportsUserData& wing = GameDataManager::ESportsUserData();
    // A second claim stops here, before anything is saved, told or broadcast.
    if (wing.GetIsUnlock())
        return false;
    wing.SetIsUnlock(true);
    wing.SaveData();
    TellPlayer("Msg_UnlockESports_Suc");
    // Broadcast after the flag is set and saved, so listeners that ask already find the wing open.
    MEventCentre::Broadcast(MEventType::OnESportsUnlock_NoArgs);
    return true;
}

ESportsUnlockResult TryUnlockESports() {
    ESportsUnlockResult result;
    if (!GameDataManager::ESportsUserData().GetIsUnlock())
        result.justUnlocked = UnlockESportsPurchaseOperation().Purchase();
    // Read again after the purchase: a wing open beforehand gives isUnlocked without justUnlocked,
    // and a refused purchase gives neither.
    result.isUnlocked = GameDataManager::ESportsUserData().GetIsUnlock();
    if (!result.justUnlocked)
        return result;
    for (const ESportsAreaTypeEnum area :
         {ESportsAreaTypeEnum::CoachArea, ESportsAreaTypeEnum::TeamMemberArea}) {
        ESportsAreaLevelUpPurchaseOperation build(area);
        build.showMessage = false;
        build.ApplyFree();
    }
    return result;
}

} // namespace quorin
