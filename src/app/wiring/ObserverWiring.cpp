/*
 * Registers the game's observers with GameObserverManager, each under a turn of its own, and
 * provides the port through which popups reach the local notifications. Both happen in the Ports
 * stage. The port's adapter holds no state: it passes most calls to static functions of the
 * notification manager and one to the floating panel.
 */
#include "app/wiring/Wiring.h"
#include "characters/expatriates/ExpatriateObserver.h"
#include "characters/services/HallAllNightObserver.h"
#include "characters/special/HallSpecialCustomerObserver.h"
#include "characters/staff/HallStaffObserver.h"
#include "guide/missions/MissionHolders.h"
#include "guide/notifications/LocalNotificationObserver.h"
#include "guide/notifications/MLocalNotificationManager.h"
#include "guide/observers/DeliverObserver.h"
#include "guide/observers/GameObserverManager.h"
#include "guide/observers/InGameStatisticsObserver.h"
#include "guide/observers/PopupEventObserver.h"
#include "hall/observers/HallObservers.h"
#include "platform/popups/NotificationSwitch.h"
#include "screens/hud/FloatPannel.h"

namespace quorin {

namespace {

// The alias only shortens the calls below; no manager object is created or held.
class LocalNotificationSwitch final : public NotificationSwitch {
    using Manager = MLocalNotificationManager;

    bool AwardsClaimed() const override { return Manager::GetAwardsClaimed(); }
    // The port can only mark the awards as claimed. It offers no way back to unclaimed.
    void ClaimAwards() override { Manager::SetAwardsClaimed(true); }
    bool GetIsOpenNotification() const override { return Manager::GetIsOpenNotification(); }
    void TurnToNotificationSetting() override { Manager::TurnToNotificationSetting(); }
    void SendFakerNotifi() override { Manager::SendFakerNotifi(); }
    // False is the state being set: it switches the red points off, all in one call.
    void ClearRedPoints() override { Manager::SetAllRedPoint(false); }
    // The one call that goes to the HUD's panel, since the buttons to refresh belong there and not
    // to the notification manager.
    void UpdateAllButtonVisible() override { FloatPannel::UpdateAllButtonVisible(); }
};

// A new observer needs its own ObserverTurn value besides its line here. The turn is passed
// explicitly, so it does not have to be read from the order of these lines.
void WireObservers() {
    GameObserverManager& observers = GameObserverManager::Instance();
    observers.Register<HallDecObserver>(ObserverTurn::HallDec);
    observers.Register<PCGameObserver>(ObserverTurn::PCGame);
    observers.Register<DailyMissionObserver>(ObserverTurn::DailyMission);
    observers.Register<HallStaffObserver>(ObserverTurn::HallStaff);
    observers.Register<DeliverObserver>(ObserverTurn::Deliver);
    observers.Register<AchievementObserver>(ObserverTurn::Achievement);
    observers.Register<HallAllNightObserver>(ObserverTurn::HallAllNight);
    observers.Register<TutorialMissionObservers>(ObserverTurn::TutorialMission);
    observers.Register<HallSpecialCustomerObserver>(ObserverTurn::HallSpecialCustomer);
    observers.Register<RubbishObserver>(ObserverTurn::Rubbish);
    observers.Register<ExpatriateObserver>(ObserverTurn::Expatriate);
    observers.Register<InGameStatisticsObserver>(ObserverTurn::InGameStatistics);
    // The turn's name differs from the observer's: popup events run under RandEvent.
    observers.Register<PopupEventObserver>(ObserverTurn::RandEvent);
    observers.Register<LocalNotificationObserver>(ObserverTurn::LocalNotification);

    // Other code sees only the NotificationSwitch interface and so needs no header of the
    // notification manager.
    App::Provide<NotificationSwitch>(std::make_shared<LocalNotificationSwitch>());
}

} // namespace

REGISTER_WIRING(Ports, WireObservers)

} // namespace quorin
