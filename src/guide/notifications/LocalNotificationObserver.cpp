/*
 * Turns the state of the save into a list of delays at the moment the player leaves, and asks for
 * all reminders to be dropped when he returns. Nothing is tracked in between: `OnAppAFK` calls
 * `GetReminders`, which works every delay out anew. The helpers answer in seconds, or `kNeverDue`
 * when there is nothing to wait for.
 */
#include "guide/notifications/LocalNotificationObserver.h"

#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/log/LLog.h"
#include "engine/base/Clock.h"
#include "guide/notifications/MLocalNotificationManager.h"
#include "save/GameDataManager.h"
#include "save/models/DailySpecialCustomerModel.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "save/records/people/ExpatriatesUserData.h"
#include "save/records/people/StaffUserData.h"
#include "save/records/profile/UserDataModel.h"

#include <algorithm>
#include <chrono>

namespace quorin {

namespace {

constexpr int kNeverDue = LocalNotificationObserver::Reminder::kNever;

int SecondsToFirstExpatriate() {
    const auto& errands = GameDataManager::ExpatriatesUserData().GetList();
    const auto now = GameDataManager::GetServerTimeStamp();
    // Without a server time no remaining time can be worked out. The test for an empty list also
    // protects `min`, which needs at least one element.
    if (errands.empty() || !now)
        return kNeverDue;
    // The projection compares errands by their end but returns the whole errand. Ends of 500 and
    // 800 at time 450 give 50.
    return static_cast<int>(std::ranges::min(errands, {}, &ExpatriatesUserDataArgs::EndStamp).EndStamp -
                            *now);
}

int SecondsToLastStaffLevel() {
    // The reminder waits for the last level-up to finish: remaining times of 0, 40 and 90 give 90,
    // while all zeros give `kNeverDue`.
    int longest = 0;
    for (const auto& [id, staff] : GameDataManager::StaffUserData().staffDatas)
        longest = std::max(longest, staff.LevelUp.GetCDTimeRemain());
    return longest > 0 ? longest : kNeverDue;
}

int SecondsToLastMemberLevel() {
    int longest = 0;
    for (const TeamMemberUserDataArgs* member : GameDataManager::TeamMemberUserData().GetList())
        longest = std::max(longest, member->LevelUpInfo.GetCDTimeRemain());
    return longest > 0 ? longest : kNeverDue;
}

int SecondsToLunchBreakIn(int days) {
    constexpr int kHour = 12;
    constexpr int kMinute = 10;
    // The narrowing loses nothing for the offsets used here, since 15 days are only about 1.3
    // million seconds.
    return static_cast<int>(LocalNotificationObserver::GetOrderTime(days, kHour, kMinute));
}

} // namespace

void LocalNotificationObserver::Init() {
    // The same event reports leaving and returning; `IsLeave` tells them apart.
    MEventCentre::AddListener(MEventType::OnAppAFK, this, &LocalNotificationObserver::OnAppAFK);
}

void LocalNotificationObserver::Clear() {
    MEventCentre::RemoveListener(this);
}

std::vector<LocalNotificationObserver::Reminder> LocalNotificationObserver::GetReminders() {
    std::vector<Reminder> reminders{
        {"notify1001", GameDataManager::UserDataModel().HallPlaceAward.GetSecondToFull()},
        {"notify1002", SecondsToFirstExpatriate()},
    };
    // With no visit to expect, this reminder is left out of the list, whereas the staff, member
    // and errand reminders stay in it with `kNever`.
    if (const auto nextVisit = DailySpecialCustomerModel::GetNextCustomerApearTimeRemain())
        reminders.push_back({"notify1003", *nextVisit});
    reminders.push_back({"notify1004", SecondsToLastStaffLevel()});
    reminders.push_back({"notify1005", SecondsToLunchBreakIn(3)});
    reminders.push_back({"notify1007", SecondsToLunchBreakIn(5)});
    reminders.push_back({"notify1008", SecondsToLunchBreakIn(7)});
    reminders.push_back({"notify1009", SecondsToLunchBreakIn(15)});
    reminders.push_back({"notify1010", SecondsToLastMemberLevel()});
    // The schedule is a port, so its reminder is listed only while something provides one.
    if (const auto* attacks = App::Find<OfflineAttackSchedule>())
        reminders.push_back({"notify1011", attacks->GetMinAttackDelaySecond()});
    return reminders;
}

std::int64_t LocalNotificationObserver::GetOrderTime(int offsetDay, int orderHour, int orderMin) {
    using namespace std::chrono;
    const hours hour(orderHour);
    const minutes minute(orderMin);
    // Hour 24 and minute 60 are already refused. The day offset is not checked.
    if (hour < 0h || hour >= days(1) || minute < 0min || minute >= 1h) {
        LLog::e("GetOrderTime",
                Format("offsetDay={0} orderHour={1} orderMin={2}", offsetDay, orderHour, orderMin));
        return -1;
    }
    const Clock& clock = App::Get<Clock>();
    // The clock is shifted to local time first, so that rounding down to days finds local midnight
    // and not midnight in UTC.
    const milliseconds now = milliseconds(clock.UnixMilliseconds()) + seconds(clock.UtcOffsetSeconds());
    // At 15:00, an offset of 3 days and 12:10 give 3 days less 2 h 50 min, which is 249000
    // seconds. With an offset of 0, a time already past today gives a negative result.
    return duration_cast<seconds>(floor<days>(now) + days(offsetDay) + hour + minute - now).count();
}

void LocalNotificationObserver::OnAppAFK(const OnAppAFKArgs& args) const {
    if (!args.IsLeave) {
        MLocalNotificationManager::RemoveAll();
        return;
    }
    for (const Reminder& reminder : GetReminders())
        MLocalNotificationManager::Add(reminder.id, reminder.delay);
}

} // namespace quorin
