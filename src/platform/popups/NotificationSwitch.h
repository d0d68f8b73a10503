#pragma once

namespace quorin {

/// Port: the system's notifications and their one-time bonus, as `Pop_OpenNotification` needs them.
class NotificationSwitch {
public:
    virtual ~NotificationSwitch() = default;

    virtual bool AwardsClaimed() const = 0;
    virtual void ClaimAwards() = 0;
    virtual bool GetIsOpenNotification() const = 0;
    virtual void TurnToNotificationSetting() = 0;
    /// Sends a test notification.
    virtual void SendFakerNotifi() = 0;
    virtual void ClearRedPoints() = 0;
    /// Lets the HUD drop the button that offers the bonus.
    virtual void UpdateAllButtonVisible() = 0;
};

} // namespace quorin
