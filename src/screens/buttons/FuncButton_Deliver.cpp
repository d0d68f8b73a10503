/*
 * Mirrors the closest delivery of the observer on a button, swapping the caption for a countdown
 * while one is under way. The observer's event drives the updates, and the id of the last delivery
 * shown tells a new one from a tick of the same one.
 */
#include "screens/buttons/FuncButton_Deliver.h"

#include "core/effects/TextEffects.h"
#include "core/text/Durations.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "guide/observers/DeliverObserver.h"
#include "guide/observers/GameObserverManager.h"
#include "save/models/DeliverObserveInfo.h"

namespace quorin {

REGISTER_COMPONENT(FuncButton_Deliver)

void FuncButton_Deliver::OnEnable() {
    FuncButton::OnEnable();
    // The event only reports later updates, so the current state is drawn once by hand.
    Refresh();
    GameObserverManager::Deliver().onUpdateClosestDeliverInfo.Add(this, &FuncButton_Deliver::Refresh);
}

void FuncButton_Deliver::OnDisable() {
    FuncButton::OnDisable();
    // At a restart the observer goes first.
    if (auto* deliveries = App::Find<DeliverObserver>())
        deliveries->onUpdateClosestDeliverInfo.RemoveAllOf(this);
}

void FuncButton_Deliver::Refresh() {
    constexpr float kRollSeconds = 0.5f;
    const DeliverObserveInfo* closest = GameObserverManager::Deliver().GetClosestInfo();
    // No delivery and a delivery with no time left look the same: the caption returns and the time
    // is hidden.
    const bool isUnderWay = closest && closest->TimeRemain() > 0;
    Visible_->SetActive(isUnderWay);
    if (m_Caption)
        m_Caption->SetActive(!isUnderWay);
    if (!isUnderWay)
        return;

    // The exchange stores the new id and returns the old one. A different delivery rolls the
    // number up from 0 to its remaining time, say 90, in half a second, after stopping an earlier
    // roll. Updates for the same delivery are skipped while the roll plays, as they would make the
    // number jump.
    if (std::exchange(LastObserve_, closest->ID) != closest->ID) {
        NumberScrollTween_.Kill();
        NumberScrollTween_ = DoTextNumber(*TimeRemain_, 0, closest->TimeRemain(),
                                          {this, &FuncButton_Deliver::ShowSeconds}, kRollSeconds);
    } else if (!NumberScrollTween_.IsPlaying()) {
        ShowSeconds(closest->TimeRemain());
    }
}

void FuncButton_Deliver::ShowSeconds(std::int64_t seconds) const {
    TimeRemain_->SetText(ToMinSecond(seconds));
}

} // namespace quorin
