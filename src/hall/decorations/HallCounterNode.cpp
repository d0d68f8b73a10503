/*
 * Serves customers at the counter for a time set by the decoration, then holds each one until a PC
 * seat is free or the smell drives him out.
 */
#include "hall/decorations/HallCounterNode.h"

#include "characters/base/QueueUpNode.h"
#include "characters/customers/CustomerNode.h"
#include "config/hall/HallDecoratCfgs.h"
#include "core/timers/GameAccel.h"
#include "economy/rules/AffectHelper.h"
#include "engine/scene/Register.h"
#include "hall/decorations/HallDecController.h"
#include "hall/seats/HallPCController.h"
#include "hall/seats/Hall_PC_Site.h"

namespace quorin {

REGISTER_COMPONENT(HallCounterNode)

void HallCounterNode::OnAfterUpdateConfig() {
    // Worked out again for each new decoration and after a skin change.
    prepareTime_ = AffectHelper::GetValueTotal(GetConfig()->Affects, AffectTypeEnum::barCounterWorkInterval);
}

void HallCounterNode::UseDec(Ref<IDecUser> user, Callback<bool> useResult) {
    // Any decoration may have lengthened the line since the last customer came.
    QueueUp_->MaxQueue = HallDecController::Instance().GetBarCounterQueueCountMax();
    BaseUseableDecorateNode::UseDec(std::move(user), std::move(useResult));
}

void HallCounterNode::OnBeforeStartUseDec(IDecUser& user) {
    // The base version is not called, so no use animation starts here.
    user.GetTransform().SetPosition(GetSyncDeepPos(m_Counter_Point->GetPosition()));
}

Routine HallCounterNode::IUseDec(Ref<IDecUser> user) {
    co_await WaitForSecondsGameAccelable(prepareTime_);
    // He keeps his place at the counter while he waits for a seat, so the line behind him does not
    // move up.
    for (co_await WaitFrame(); user; co_await WaitFrame()) {
        // Tested before the seats: in a smelly hall he goes even if one is free.
        if (HallDecController::Instance().IsSmelly()) {
            if (const auto customer = user.As<CustomerNode>())
                co_await customer->IOutBecauseBeg();
            co_return;
        }
        if (const auto seat = HallPCController::Instance().GetUseablePC(true)) {
            seat->UseDec(user, {});
            co_return;
        }
    }
}

} // namespace quorin
