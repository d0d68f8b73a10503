/*
 * Asks one or two HTTP sources for the present time and gives the caller a single answer. GetTime
 * puts the callback into a shared Round, Ask sends one request per source, and the replies meet in
 * OnReply, which counts them down and settles the round on the first positive time. A round fails
 * only when its last open request has brought no time either. A success that came too late starts
 * a second round, which cannot start a third.
 */
#include "platform/cloud/CosTime.h"

#include "core/log/Log.h"
#include "core/net/HttpClient.h"
#include "core/net/ServiceUrl.h"
#include "core/time/TimeReplies.h"
#include "core/time/TimeSources.h"
#include "engine/base/Clock.h"
#include "platform/cloud/CosTips.h"

namespace quorin::CosTime {
namespace {

/// An answer that took this long is stale, and is asked for once more.
constexpr double kSlowSeconds = 10;

/// One request to each source of a region. The first usable reply settles it.
struct Round {
    std::string region;
    Callback<std::int64_t> callBackTime;
    bool mayRetry = true;
    double start = App::Get<Clock>().MonotonicSeconds();
    int openRequests = 0;
    bool isSettled = false;
};

std::vector<TimeSources::HttpSource> SourcesOf(const std::string& region) {
    const bool isOverseas = region == kOverseasRegion;
    const std::string_view service =
        isOverseas ? TimeSources::kOverseasService : TimeSources::kMainlandService;
    std::vector<TimeSources::HttpSource> sources{
        {ServiceUrl(service, TimeSources::kOwnServicePath), &TimeReplies::Morvane_Parse}};
    // Overseas, a second source joins if its host is configured; an empty host is left out.
    if (const std::string store = ConfiguredHost("time-app-store"); isOverseas && !store.empty())
        sources.push_back({store, &TimeReplies::Google_Parse});
    return sources;
}

void Ask(const std::shared_ptr<Round>& round);

void OnReply(Round& round, std::int64_t time, const std::string& failure) {
    --round.openRequests;
    // With two sources, a first failure takes openRequests from 2 to 1 and waits; a second takes
    // it to 0 and goes on to answer 0.
    if (round.isSettled || (time <= 0 && round.openRequests > 0))
        return;
    round.isSettled = true;

    if (time <= 0) {
        Log::e("CosToken", "No time source has answered: " + failure);
        CosAnalytics::CosExc("CosTimeError", failure);
        round.callBackTime(0);
    } else if (round.mayRetry && App::Get<Clock>().MonotonicSeconds() - round.start >= kSlowSeconds) {
        // The late time is dropped. A usable reply 12 seconds after start asks again, and mayRetry
        // false lets the next usable one through however slow it is.
        Ask(std::make_shared<Round>(Round{round.region, round.callBackTime, false}));
    } else {
        round.callBackTime(time);
    }
}

void Ask(const std::shared_ptr<Round>& round) {
    for (const TimeSources::HttpSource& source : SourcesOf(round->region)) {
        ++round->openRequests;
        HttpClient::Get(source.url, HttpClient::kSmallReplyBytes,
                        HttpClient::Done::Unowned([round, source](const HttpRet& reply) {
                            OnReply(*round, reply.isOk() ? source.parse(reply.text) : 0, reply.msg);
                        }));
    }
}

} // namespace

void GetTime(const std::string& region, Callback<std::int64_t> callBackTime) {
    Ask(std::make_shared<Round>(Round{region, std::move(callBackTime)}));
}

} // namespace quorin::CosTime
