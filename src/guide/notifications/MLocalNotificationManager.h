#pragma once

#include "core/base/Singleton.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorin {

struct LocalNotificationCfg;

/// Everything about reminders outside the game. No system service is behind it: notifications count as
/// enabled, and a reminder is only logged.
class MLocalNotificationManager : public Singleton<MLocalNotificationManager> {
public:
    /// A build without notifications sets this, which takes their HUD button and its hints away.
    static constexpr bool haha = false;

    /// Listens for the player's tap on a notification.
    void Init();
    static void OnClickNotification(int id);

    /// Whether the bonus for enabling notifications has been paid.
    static bool GetAwardsClaimed() { return GetLocalData(KEY_BONUS); }
    static void SetAwardsClaimed(bool isClaimed) { SetLocalData(KEY_BONUS, isClaimed); }
    static bool GetLocalData(std::string_view key);
    static void SetLocalData(const std::string& key, bool isOn);

    static bool GetIsOpenNotification() { return true; }
    /// From the developer panel,
    static void OpenNotificationPop();
    /// and from the HUD.
    static void OpenNotificationPop2();
    /// The dots that lead to the bonus.
    static void SetAllRedPoint(bool isOn);

    /// The delay is in seconds.
    static void Add(std::string_view configID, std::optional<int> delay);
    static void Add(const LocalNotificationCfg* row, std::optional<int> delay);

    // The places where a system service would be called.
    static void RemoveAll() {}
    static void CheckAutoPopAtFirst() {}
    static void TurnToNotificationSetting() {}
    static void SendFakerNotifi() {}
    static void RmFakerNotifi() {}

private:
    static constexpr const char* KEY_BONUS = "LocalNotification_Bonus";
};

} // namespace quorin
