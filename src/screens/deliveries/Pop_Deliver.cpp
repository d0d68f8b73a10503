/*
 * Lists the pending deliveries and lets an advert end each wait. `Pop_Deliver` rebuilds its ids on
 * opening and after each completed delivery, then hands them to the rows by index. A row counts
 * down through a timer whose redraws call `ShowWait`, which picks the state and fills the bar.
 */
#include "screens/deliveries/Pop_Deliver.h"

#include "config/hall/HallDecoratCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "engine/controls/RecyclingList.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "guide/observers/DeliverObserver.h"
#include "guide/observers/GameObserverManager.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "screens/deliveries/Deliveries.h"
#include "screens/menu/DecorationPicture.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"

#include <algorithm>
#include <utility>

namespace quorin {

REGISTER_COMPONENT(DeliverDyncScrollViewItem)
REGISTER_COMPONENT(Pop_Deliver)

void DeliverDyncScrollViewItem::SetID(const std::string& targetID) {
    const HallDecorateCfg* row = GameDataManager::HallDecoratCfgs().FindConfig(targetID);
    if (!row)
        return;
    ReadID_ = targetID;
    DeliverIcon_->Show(*row);
    DeliverName_->SetTextId(row->NameID);
    ButtonAds_->SetRewardText("UI_PopBuyFitment_Button_DliverAds");
    // A row can receive `SetID` many times, but the listener and the timer source are set up once.
    // The source reads `ReadID_` on each call, so it follows a new id by itself.
    if (!std::exchange(m_CountdownBegun, true)) {
        Countdown_->onRedraw.Add(this, &DeliverDyncScrollViewItem::ShowWait);
        Countdown_->Init([this] { return static_cast<float>(GetDeliveryTimeLeft(ReadID_)); });
    }
    // Redraws for the new id now, so the row does not show the former delivery's time.
    Countdown_->ForceUpdate();
}

void DeliverDyncScrollViewItem::OnCreate() {
    ButtonAds_->onClick.Add(this, &DeliverDyncScrollViewItem::OnAdsClicked);
}

void DeliverDyncScrollViewItem::ShowWait() {
    using enum DeliverDyncScrollViewItemUIState;
    const int timeLeft = GetDeliveryTimeLeft(ReadID_);
    UIState_->Display(timeLeft > 0 ? Ads : Use);
    if (timeLeft <= 0)
        return;
    // The row is sure to exist here: `GetDeliveryTimeLeft` gives 0 without one, and that has
    // returned above.
    const int wholeTime = GameDataManager::HallDecoratCfgs().FindConfig(ReadID_)->DeliverSecond;
    // The bar fills as the wait runs down: 150 of 600 seconds left gives 0.75. The time left is
    // capped at the whole time, so the value does not fall below 0.
    m_Progress->SetFill(1 - static_cast<float>(timeLeft) / static_cast<float>(wholeTime));
}

void DeliverDyncScrollViewItem::OnAdsClicked() {
    // By the end of the advert this row may stand for another delivery.
    const auto finish = [id = ReadID_] { FinishDelivery(id); };
    AdsPlayManager::Reward().Play({this, finish}, "Ads_Reward_ClearDeliverCD");
}

void Pop_Deliver::Opened() {
    const auto fill = [this](int index, Node& row) {
        row.Get<ISetData>()->SetID(list.at(static_cast<std::size_t>(index)));
    };
    ScrollView_->SetSource(this, [this] { return static_cast<int>(list.size()); }, fill);
    // Removed again in `Closed`, since the handler uses this popup.
    MEventCentre::AddListener(MEventType::OnDeliverComplete, this,
                              [this](const OnDeliverCompleteArgs&) { UpdateList(); });
    UpdateList();
}

void Pop_Deliver::Closed() {
    MEventCentre::RemoveListener(this);
}

void Pop_Deliver::UpdateList() {
    list.clear();
    for (const DeliverObserveInfo& delivery : GameObserverManager::Deliver().GetNotComplete())
        list.push_back(delivery.ID);
    // The sort key is the time left, so reading it may also shorten and save an overlong wait.
    // Equal times keep the observer's order.
    std::ranges::stable_sort(list, {}, GetDeliveryTimeLeft);
    // The list must be complete by now, as the view asks it for its size and ids.
    ScrollView_->Refresh();
    NoneText_->SetActive(list.empty());
}

} // namespace quorin
