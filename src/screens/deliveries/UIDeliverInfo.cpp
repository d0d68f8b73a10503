/*
 * Runs the countdown of one delivery and the button that ends it. `SetID` only stores the id;
 * `UpdateItem` then starts the trace, which ends when time runs out, the component is disabled or
 * a caller stops it.
 */
#include "screens/deliveries/UIDeliverInfo.h"

#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/text/RichText.h"
#include "engine/scene/Register.h"
#include "platform/ads/AdsPlayManager.h"
#include "screens/deliveries/Deliveries.h"
#include "ui/widgets/goods/GoodsNames.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"
#include "ui/widgets/text/CustomImageText.h"

#include <utility>

namespace quorin {

REGISTER_COMPONENT(UIDeliverInfo)

void UIDeliverInfo::UpdateItem() {
    // Ends a trace still running, so the new one starts from a clean state.
    ToggleTrace(false);
    // Must come before `ToggleTrace(true)`, which does nothing while the flag is false.
    m_Tracing = true;
    DeliverAdsButton_->SetRewardText("UI_PopBuyFitment_Button_DliverAds");
    ToggleTrace(true);
}

void UIDeliverInfo::ToggleTrace(bool setTracing) {
    if (!m_Tracing)
        return;
    if (setTracing) {
        TweenValueDeliver_->Init([this] { return static_cast<float>(GetDeliveryTimeLeft(ReadID_)); },
                                 ToSpriteText(GoodsResNameString::RES_ICON_TIMER_WHITE) + " {0}");
        return;
    }
    m_Tracing = false;
    TweenValueDeliver_->Stop();
    DeliverRemainTime_->Dispose();
}

bool UIDeliverInfo::IsDeliving() const {
    return m_Tracing && TweenValueDeliver_->HasTime();
}

void UIDeliverInfo::OnCreate() {
    DeliverAdsButton_->onClick.Add(this, &UIDeliverInfo::OnAdsClicked);
    // Quiet until `UpdateItem`; a wait that runs out stops the countdown and clears its words.
    TweenValueDeliver_->Stop();
    TweenValueDeliver_->onTimeUp.Add(this, [this] { ToggleTrace(false); });
}

void UIDeliverInfo::OnAdsClicked() {
    // The id is copied, since `SetID` may replace it while the advert plays. The event is sent
    // only if the player owns the decoration.
    const auto finish = [id = ReadID_] {
        if (FinishDelivery(id))
            MEventCentre::Broadcast(MEventType::OnClearDeliverCDByAdsInMenu,
                                    OnClearDeliverCDByAdsInMenuArgs{id});
    };
    // Reading the flag also uses it up: the first tap finishes at once, the next one plays an
    // advert.
    if (std::exchange(freeAdFlag, false))
        finish();
    else
        AdsPlayManager::Reward().Play({this, finish}, "Ads_Reward_HallDec_Deliver");
}

} // namespace quorin
