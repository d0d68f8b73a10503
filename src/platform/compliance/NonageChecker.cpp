/*
 * Decides whether a player may play now. Admit lets adults and listed testers through and sends
 * the rest to IsNotNonageTimeOpen, which checks the hour first and then the day, with a calendar
 * from the preferences or from the web service. An admitted player gets closeAction; a refused one
 * gets Pop_NonageTip, and closeAction is not run. The check is repeated whenever the app comes
 * back from a pause with an ID number on record.
 */
#include "platform/compliance/NonageChecker.h"

#include "core/io/JsonUtil.h"
#include "core/net/HttpClient.h"
#include "core/net/ServiceUrl.h"
#include "core/time/TrustedTime.h"
#include "core/tools/ResidentId.h"
#include "engine/base/Clock.h"
#include "engine/host/Device.h"
#include "engine/storage/Preferences.h"
#include "platform/compliance/AuthData.h"
#include "platform/compliance/AuthenticationRoot.h"
#include "platform/compliance/popups/Pop_Authentication.h"
#include "platform/compliance/popups/Pop_NonageTip.h"

namespace quorin {
namespace {

constexpr int kAdultAge = 18;
// Compared with the hour alone, so it covers 20:00:00 to 20:59:59.
constexpr std::chrono::hours kMinorsHour{20};
constexpr char kCalendarKey[] = "HolidayAndNotRestDay";

/// Dates are written "yyyyMMdd".
struct HolidayAndNotRestDay {
    FIELDS(holiday, notrestday)

    std::optional<std::vector<std::string>> holiday;
    /// Weekend days that are working days.
    std::optional<std::vector<std::string>> notrestday;
};

/// The day's reply as it came, even after a failure.
struct LocalHolidayAndNotRestDay {
    FIELDS(getTime, msg)

    std::int64_t getTime = 0;
    std::string msg;
};

DateTime OnDevice(std::int64_t time) {
    return Tools::GetDateTime(time, true);
}

// A list missing from the calendar names no day.
bool ListsDay(const std::optional<std::vector<std::string>>& days, const DateTime& day) {
    return days && std::ranges::count(*days, day.ToString("yyyyMMdd")) > 0;
}

std::optional<std::string> CachedCalendar(std::int64_t now) {
    const std::string stored = App::Get<Preferences>().GetString(kCalendarKey);
    if (stored.empty())
        return std::nullopt;
    const auto cached = JsonUtil::FromJson<LocalHolidayAndNotRestDay>(stored);
    // Good for one calendar day: a reply fetched at 20:05 still serves at 20:40, but not on the
    // next evening.
    if (!cached || OnDevice(cached->getTime).Date() != OnDevice(now).Date())
        return std::nullopt;
    return cached->msg;
}

void AdmitOnPlayDay(std::int64_t now, std::string_view calendar, const Callback<>& closeAction) {
    if (NonageChecker::IsPlayDay(OnDevice(now), calendar))
        closeAction();
    else
        Pop_NonageTip::Open();
}

} // namespace

bool NonageChecker::IsMinor(std::string_view idNumber) {
    // At 17 a player is a minor, at 18 no longer.
    return ResidentId::CalculateAge(idNumber, OnDevice(App::Get<Clock>().UnixSeconds()).Date()) < kAdultAge;
}

bool NonageChecker::IsPlayDay(const DateTime& now, std::string_view calendar) {
    using namespace std::chrono;
    const auto days = JsonUtil::FromJson<HolidayAndNotRestDay>(calendar);
    // Without a readable calendar no day is a play day, not even a Sunday.
    if (!days)
        return false;
    const weekday day = now.DayOfWeek();
    const bool isWeekend = day == Friday || day == Saturday || day == Sunday;
    // A Wednesday listed as a holiday counts, an unlisted Friday counts, and a Saturday in
    // notrestday does not. A day in both lists counts, since holiday is looked at first.
    return ListsDay(days->holiday, now) || (isWeekend && !ListsDay(days->notrestday, now));
}

void NonageChecker::OnSingletonInit() {
    App::Get<Device>().PauseChanged.Add(this, &NonageChecker::OnApplicationPause);
}

void NonageChecker::OnApplicationPause(bool pause) {
    // A player without an ID number has not been identified yet, so there is nothing to check
    // again. The action clears the overlay that FetchCalendar may have raised, unless a popup is
    // on it.
    if (!pause && !AuthData::GetIDNumber().empty())
        Admit([] { AuthenticationRoot::DestroyIfEmpty(); });
}

void NonageChecker::Admit(Callback<> closeAction) {
    // The player has already been turned away; while the tip is up, a further call does nothing
    // and its closeAction is not run.
    if (Pop_NonageTip::IsOpen())
        return;
    const std::string idNumber = AuthData::GetIDNumber();
    // An empty number is a minor's whatever the testers' list holds.
    if (!idNumber.empty() && (!IsMinor(idNumber) || Pop_Authentication::IsInWhiteList()))
        return closeAction();
    IsNotNonageTimeOpen(std::move(closeAction));
}

void NonageChecker::IsNotNonageTimeOpen(Callback<> closeAction) {
    const std::int64_t now = Tools::GetServerTime();
    // Outside the hour the answer is no on any day, so the calendar is not fetched.
    if (OnDevice(now).TimeOfDay().hours() != kMinorsHour)
        Pop_NonageTip::Open();
    else if (const std::optional<std::string> calendar = CachedCalendar(now))
        AdmitOnPlayDay(now, *calendar, closeAction);
    else
        FetchCalendar(now, std::move(closeAction));
}

void NonageChecker::FetchCalendar(std::int64_t now, Callback<> closeAction) {
    // The mask holds the player back until the answer is in.
    AuthenticationRoot::Show();
    const auto onReply = [now, closeAction](const HttpRet& reply) {
        // Stored before the decision, so that later checks on the same day need no request.
        App::Get<Preferences>().SetString(kCalendarKey,
                                          JsonUtil::ToJson(LocalHolidayAndNotRestDay{now, reply.text}));
        // Judged by the time of the request: asked at 20:59 and answered at 21:01, the player is
        // still admitted on a play day.
        AdmitOnPlayDay(now, reply.text, closeAction);
    };
    HttpClient::Get(ServiceUrl("web", "/api/getHolidayDate.php"), HttpClient::kSmallReplyBytes,
                    {this, onReply});
}

} // namespace quorin
