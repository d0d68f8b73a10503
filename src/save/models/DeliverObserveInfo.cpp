/*
 * Polls the delivery timer of one hall decoration and reports its end through the event centre.
 */
#include "save/models/DeliverObserveInfo.h"

#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"

#include <utility>

namespace quorin {

void DeliverObserveInfo::UpdateRemain() {
    if (const auto* decoration = GameDataManager::HallDecorationUserData().FindDec(ID))
        TimeRemain_ = decoration->DeliverCD.GetCDTimeRemain();
    // The flag is set before the broadcast, so a listener that calls UpdateRemain again cannot
    // trigger a second one.
    if (TimeRemain_ <= 0 && !std::exchange(IsComplete_, true))
        MEventCentre::Broadcast(MEventType::OnDeliverComplete, OnDeliverCompleteArgs{ID});
}

} // namespace quorin
