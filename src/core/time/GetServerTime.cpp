/*
 * Holds trusted time as a single base, the time at which the monotonic clock read zero, so the
 * current time is that base plus `SecondsSinceStart`. `DataStandardTime` sets the base from the
 * device's clock, then starts a routine that waits for a network and asks the HTTP and NTP
 * sources. Agreement comes back through `SetGetTime`, which replaces the base and raises the flag
 * that both clients check before they ask again.
 */
#include "core/time/GetServerTime.h"

#include "core/device/MSDK.h"
#include "core/log/Log.h"
#include "core/net/NetworkTransport.h"
#include "core/time/HttpTimeClient.h"
#include "core/time/NTPTimeClient.h"
#include "core/time/TrustedTime.h"
#include "core/timers/MainDispatcher.h"
#include "engine/base/App.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/storage/Preferences.h"

namespace quorin {
namespace {

constexpr std::string_view kUtcOffsetKey = "utcOffset";

struct TimeBase {
    std::int64_t NTPServerTime = 0;
    bool IsGetServerTime = false;
    int UTC_Offset = 0;
    bool isInit = false;
};

// Truncates toward zero: 19800 seconds (5:30) give 5, and -12600 give -3.
int WholeHours(std::chrono::seconds span) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(span).count());
}

/// A zone east of UTC is kept for good; any other is taken from the device at every start.
int LoadUtcOffset(std::int64_t now) {
    Preferences& preferences = App::Get<Preferences>();
    if (preferences.GetInt(kUtcOffsetKey) <= 0) {
        const std::chrono::seconds offset =
            std::chrono::hours(WholeHours(Tools::GetDateTime(now, true).UtcOffset));
        preferences.SetInt(kUtcOffsetKey, static_cast<int>(offset.count()));
    }
    return preferences.GetInt(kUtcOffsetKey);
}

std::string Describe(std::int64_t timeStamp) {
    return Format("{0}   [{1}]", timeStamp,
                  Tools::GetDateTime(timeStamp, true).ToString(DataTimeExtensionConst::DateTimeFormatString));
}

// The HTTP client carries on through its own callbacks, so only the NTP routine is awaited and the
// two ask side by side.
Routine IEGetHttpTime() {
    while (!GetServerTime::HaveNetWork()) {
        co_await WaitFrame();
    }
    App::Get<HttpTimeClient>().GetHttpTimeAsync();
    co_await NTPTimeClient::GetTimeAsync();
}

} // namespace

void GetServerTime::DataStandardTime() {
    TimeBase& base = App::Get<TimeBase>();
    if (base.isInit) {
        return;
    }
    MainDispatcher::Initialize();
    const std::int64_t now = LocalTime();
    // With the device at 1700000030 after 30 seconds of running, the base becomes 1700000000.
    base = {.NTPServerTime = now - SecondsSinceStart(), .UTC_Offset = LoadUtcOffset(now), .isInit = true};
    Log::i(Format("==本地时间:== {0} 时区:{1} ({2}小时)", Describe(now), base.UTC_Offset,
                  WholeHours(std::chrono::seconds(base.UTC_Offset))));
    MSDK::Instance().StartRoutine(IEGetHttpTime());
}

void GetServerTime::SetGetTime(std::int64_t serverTime) {
    Log::i("==服务器时间:== " + Describe(serverTime));
    TimeBase& base = App::Get<TimeBase>();
    base.NTPServerTime = serverTime - SecondsSinceStart();
    base.IsGetServerTime = true;
    // Has to follow the new base, because it works out today's number from it and stores that
    // number on the first call.
    Tools::InstallDay();
}

std::int64_t GetServerTime::NTPServerTime() {
    return App::Get<TimeBase>().NTPServerTime;
}

bool GetServerTime::IsGetServerTime() {
    return App::Get<TimeBase>().IsGetServerTime;
}

int GetServerTime::UTC_Offset() {
    return App::Get<TimeBase>().UTC_Offset;
}

bool GetServerTime::HaveNetWork() {
    // A missing transport counts as no network, so the start routine keeps waiting.
    const NetworkTransport* transport = App::Find<NetworkTransport>();
    return transport && transport->IsReachable();
}

std::int64_t GetServerTime::LocalTime() {
    // Rounds to the nearest second, halves to the even one: 1500 ms and 2500 ms both give 2.
    return std::chrono::round<std::chrono::seconds>(
               std::chrono::milliseconds(App::Get<Clock>().UnixMilliseconds()))
        .count();
}

std::int64_t GetServerTime::SecondsSinceStart() {
    return static_cast<std::int64_t>(App::Get<Clock>().MonotonicSeconds());
}

} // namespace quorin
