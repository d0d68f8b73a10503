#include "core/time/HttpTimeClient.h"

#include "core/net/HttpClient.h"
#include "core/time/GetServerTime.h"
#include "core/time/ServerTimeUtil.h"

namespace quorin {

Routine HttpTimeClient::GetHttpTimeAsync() {
    sortUrls = TimeSources::Http();
    for (int round = 0; !sortUrls.empty() && !GetServerTime::IsGetServerTime(); ++round) {
        if (round > 0) {
            co_await WaitSeconds(static_cast<float>(TimeSources::PauseBeforeRound(round).count()));
        }
        for (index = 0; index < sortUrls.size() && !GetServerTime::IsGetServerTime(); ++index) {
            m_IsAnswered = false;
            HttpClient::Get(sortUrls[index].url, {this, &HttpTimeClient::OnReply});
            co_await WaitUntil([this] { return m_IsAnswered; });
        }
    }
}

void HttpTimeClient::OnReply(const HttpRet& result) {
    m_IsAnswered = true;
    const TimeSources::HttpSource& source = sortUrls[index];
    if (const std::int64_t seconds = result.isOk() ? source.parse(result.text) : 0; seconds > 0) {
        ServerTimeUtil::AddTime(source.url, seconds);
    }
}

} // namespace quorin
