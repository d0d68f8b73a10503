/*
 * Opens the VIP room for a coin price from the game settings, at most once per save record.
 */
#include "economy/operations/UnlockVipRoomPurchaseOperation.h"

#include "config/settings/GameSettings.h"
#include "core/events/MEventCentre.h"
#include "economy/CenterMessages.h"
#include "save/GameDataManager.h"
#include "save/records/vip/VipRoomUserData.h"

#include <utility>

namespace quorin {

std::vector<DefaultConsume> UnlockVipRoomPurchaseOperation::GetPurchaseConsume() const {
    return {GetCoinConsume(GameDataManager::GameSetting().UnlockVIPRoom)};
}

bool UnlockVipRoomPurchaseOperation::SetClaimGoods() {
    VipRoomUserData& room = GameDataManager::VipRoomUserData();
    // Sets the flag and tests its old value in one step. If the room was open already, the false
    // stops Purchase before it charges a second time.
    if (std::exchange(room.IsUnlock, true))
        return false;
    room.SaveData();
    if (showMessage)
        TellPlayer("Msg_UnlockVipRoom_Suc");
    MEventCentre::Broadcast(MEventType::OnVipRoomUnlock_NoArgs);
    return true;
}

} // namespace quorin
