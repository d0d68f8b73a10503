/*
 * Reads and ends a decoration's delivery wait, which is kept in the player's save.
 */
#include "screens/deliveries/Deliveries.h"

#include "config/hall/HallDecoratCfgs.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/time/TimeHelper.h"

namespace quorin {

int GetDeliveryTimeLeft(std::string_view decorationID) {
    auto* owned = GameDataManager::HallDecorationUserData().FindDec(decorationID);
    const HallDecorateCfg* row =
        owned ? GameDataManager::HallDecoratCfgs().FindConfig(decorationID) : nullptr;
    if (!row)
        return 0;
    const int timeLeft = owned->DeliverCD.GetCDTimeRemain();
    // With a delivery of 600 seconds, 200 left is returned as it is, while 5000 left is cut to
    // 600.
    if (timeLeft <= row->DeliverSecond)
        return timeLeft;
    // An unknown time must not overwrite the saved stamp, so the full length is only reported.
    if (timeLeft != kUnknownTimeRemain) {
        owned->DeliverCD.CompleteTimestamp = TimeHelper::GetServerTime_Now() + row->DeliverSecond;
        owned->DeliverCD.SaveData();
    }
    return row->DeliverSecond;
}

bool FinishDelivery(std::string_view decorationID) {
    auto* owned = GameDataManager::HallDecorationUserData().FindDec(decorationID);
    if (owned)
        owned->DeliverCD.SetClearnCD();
    return owned != nullptr;
}

} // namespace quorin
