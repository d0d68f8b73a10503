/*
 * Walks through the HTTP sources with one request in flight: each reply is parsed, reported to
 * `ServerTimeUtil` and followed by the next request, and a full round by a pause.
 */
#include "core/time/HttpTimeClient.h"

#include "core/device/MSDK.h"
#include "core/net/HttpClient.h"
#include "core/time/GetServerTime.h"
#include "core/time/ServerTimeUtil.h"

namespace quorin {

void HttpTimeClient::GetHttpTimeAsync() {
    sortUrls = TimeSources::Http();
    index = 0;
    m_Rounds = 0;
    RequestHttpTime();
}

void HttpTimeClient::RequestHttpTime() {
    // Every request passes this test, so agreement reached through NTP also ends the chain. An
    // empty list stops here too, which keeps the modulo in `OnReply` from dividing by zero.
    if (!GetServerTime::IsGetServerTime() && !sortUrls.empty()) {
        HttpClient::Get(sortUrls[index].url, HttpClient::kSmallReplyBytes, {this, &HttpTimeClient::OnReply});
    }
}

void HttpTimeClient::OnReply(const HttpRet& result) {
    const TimeSources::HttpSource& source = sortUrls[index];
    // A failed or unreadable reply counts as 0 and is not reported, but the round still moves on.
    if (const std::int64_t seconds = result.isOk() ? source.parse(result.text) : 0; seconds > 0) {
        ServerTimeUtil::AddTime(source.url, seconds);
    }
    index = (index + 1) % sortUrls.size();
    if (index != 0) {
        return RequestHttpTime();
    }
    if (!GetServerTime::IsGetServerTime()) {
        MSDK::Instance().StartRoutine(AskAgainLater());
    }
}

Routine HttpTimeClient::AskAgainLater() {
    co_await WaitSeconds(static_cast<float>(TimeSources::PauseBeforeRound(++m_Rounds).count()));
    RequestHttpTime();
}

} // namespace quorin
