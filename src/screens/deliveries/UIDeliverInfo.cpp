#include "screens/deliveries/UIDeliverInfo.h"

#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/text/Durations.h"
#include "core/text/RichText.h"
#include "core/timers/CountdownValueBufferTool.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Register.h"
#include "platform/ads/AdsPlayManager.h"
#include "screens/deliveries/Deliveries.h"
#include "ui/widgets/goods/GoodsNames.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/text/CustomImageText.h"

#include <cmath>
#include <utility>

namespace quorin {

REGISTER_COMPONENT(UIDeliverInfo)

void UIDeliverInfo::UpdateItem() {
    ToggleTrace(false);
    const auto readTimeLeft = [this] { return static_cast<float>(GetDeliveryTimeLeft(ReadID_)); };
    TweenValueDeliver_ =
        CountdownValueBufferTool::Create({}, readTimeLeft, {this, &UIDeliverInfo::ShowTimeLeft}, 1, false);
    DeliverAdsButton_->SetRewardText("UI_PopBuyFitment_Button_DliverAds");
    ToggleTrace(true);
}

void UIDeliverInfo::ToggleTrace(bool setTracing) {
    // A copy, since a countdown that finds its time up drops itself.
    const auto countdown = TweenValueDeliver_;
    if (!countdown)
        return;
    if (setTracing) {
        countdown->StartRecord();
        countdown->ForceUpdate();
        return;
    }
    countdown->Destroy();
    TweenValueDeliver_.reset();
    _isDeliving = false;
    if (DeliverRemainTime_)
        DeliverRemainTime_->Dispose();
}

void UIDeliverInfo::OnCreate() {
    DeliverAdsButton_->onClick.Add(this, &UIDeliverInfo::OnAdsClicked);
}

void UIDeliverInfo::ShowTimeLeft(CountdownValueBufferTool& countdown) {
    const int seconds = SaturatingCast<int>(std::ceil(countdown.GetValue()));
    if (seconds <= 0) {
        ToggleTrace(false);
        return;
    }
    _isDeliving = true;
    DeliverRemainTime_->SetText(ToSpriteText(GoodsResNameString::RES_ICON_TIMER_WHITE) + " " +
                                ToMinSecond(seconds));
}

void UIDeliverInfo::OnAdsClicked() {
    const auto finish = [id = ReadID_] {
        if (FinishDelivery(id))
            MEventCentre::Broadcast(MEventType::OnClearDeliverCDByAdsInMenu,
                                    OnClearDeliverCDByAdsInMenuArgs{id});
    };
    if (std::exchange(freeAdFlag, false))
        finish();
    else
        AdsPlayManager::Reward().Play({this, finish}, "Ads_Reward_HallDec_Deliver");
}

} // namespace quorin
