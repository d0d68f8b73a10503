/*
 * Pays a bonus to a player who goes to the system's settings from here and comes back with
 * notifications on. The button opens the settings and sets `m_IsGoingtoSetting`, the return to the
 * game closes the popup, and `Closed` decides what is due. `NotificationSwitch` may be absent; the
 * goods are then still shown, but none are paid.
 */
#include "platform/popups/Pop_OpenNotification.h"

#include "config/settings/GameSettings.h"
#include "core/events/MEventCentre.h"
#include "core/lifecycle/GameLifecycle.h"
#include "economy/operations/GetGoodsAwardsOperation.h"
#include "engine/scene/Register.h"
#include "platform/analytics/MStatistics.h"
#include "platform/popups/NotificationSwitch.h"
#include "save/GameDataManager.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {
namespace {

// Used both to show and to pay the goods, which keeps the offer and the payment in step.
std::vector<DefaultGoods> NotificationBonus() {
    return DefaultGoods::Parse(GameDataManager::GameSetting().LocalNotificationAwardsIDs);
}

} // namespace

REGISTER_COMPONENT(Pop_OpenNotification)

void Pop_OpenNotification::OnInited() {
    m_Button->onClick.Add(this, &Pop_OpenNotification::OnClickButton);
}

void Pop_OpenNotification::Opened() {
    NotificationSwitch* notifications = App::Find<NotificationSwitch>();
    const bool isClaimed = notifications && notifications->AwardsClaimed();
    m_Button->SetNormalText(isClaimed ? "UI_PopNotification_Button_Claimed" : "UI_PopNotification_Button");
    m_Goods->GetNode().SetActive(!isClaimed);
    m_Goods->SetGoods(NotificationBonus());
    if (notifications)
        notifications->ClearRedPoints();
    MEventCentre::AddListener(MEventType::OnAppAFK, this, &Pop_OpenNotification::OnAppAFK);
}

void Pop_OpenNotification::OnClickButton() {
    if (auto* notifications = App::Find<NotificationSwitch>())
        notifications->TurnToNotificationSetting();
    m_IsGoingtoSetting = true;
}

void Pop_OpenNotification::OnAppAFK(const OnAppAFKArgs& args) {
    // Leaving must not close the popup, or the check in `Closed` would run before the player could
    // change the setting.
    if (GameLifecycle::IsGameInied() && !args.IsLeave)
        Close();
}

void Pop_OpenNotification::Closed() {
    // Comes before the early return, so the listener is removed even without a
    // `NotificationSwitch`.
    MEventCentre::RemoveListener(this);
    NotificationSwitch* notifications = App::Find<NotificationSwitch>();
    if (!notifications)
        return;
    // Having notifications on is not enough: a player who closes the popup without pressing the
    // button gets nothing.
    if (m_IsGoingtoSetting && !notifications->AwardsClaimed()) {
        if (notifications->GetIsOpenNotification()) {
            // Recorded before the goods are handed out, so a later close finds the bonus claimed
            // and does not pay again.
            notifications->ClaimAwards();
            PayBonus();
        } else {
            notifications->SendFakerNotifi();
        }
    }
    // Comes after the claim, so the HUD decides on the new state.
    notifications->UpdateAllButtonVisible();
}

void Pop_OpenNotification::PayBonus() {
    m_IsGoingtoSetting = false;
    GetGoodsAwardsOperation(NotificationBonus()).ClaimAwards();
    MStatistics::OnClaimNotification();
}

} // namespace quorin
