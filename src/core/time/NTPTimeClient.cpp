/*
 * Sends one datagram to each configured NTP server, polls the open exchanges once a frame, and
 * hands every usable answer to `ServerTimeUtil`. Rounds repeat with growing pauses until trusted
 * time is agreed.
 */
#include "core/time/NTPTimeClient.h"

#include "core/net/NetworkTransport.h"
#include "core/net/Url.h"
#include "core/time/GetServerTime.h"
#include "core/time/ServerTimeUtil.h"
#include "core/time/TimeReplies.h"
#include "core/time/TimeSources.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace quorin::NTPTimeClient {
namespace {

constexpr int kNtpPort = 123;
constexpr std::chrono::seconds kNtpTimeout{4};

/// One question to one server.
class RequestNtp {
public:
    explicit RequestNtp(std::string server) : ntpUrl(std::move(server)) {
        // The port applies when the setting names none. `ntpUrl` keeps the setting unsplit, as the
        // name under which the answer is reported.
        HostAndPort address = SplitHostPort(ntpUrl, kNtpPort);
        m_Exchange = App::Get<NetworkTransport>().SendDatagram(
            {std::move(address.host), address.port, TimeReplies::NtpRequest(), kNtpTimeout});
    }

    /// True once the server has answered or failed.
    bool Poll() {
        const std::optional<NetworkReply> reply = m_Exchange->Poll();
        if (reply) {
            Report(*reply);
        }
        return reply.has_value();
    }

private:
    void Report(const NetworkReply& reply) const {
        const std::int64_t seconds = TimeReplies::Ntp_Parse(reply.body);
        if (seconds == 0) {
            LogInfo("====NTPServer:[{0}], {1}", ntpUrl, reply.error.empty() ? "Unusable reply" : reply.error);
            return;
        }
        LogInfo("===NTPServer:[{0}], NTPTime:[{1}]", ntpUrl, seconds);
        ServerTimeUtil::AddTime(ntpUrl, seconds);
    }

    std::string ntpUrl;
    std::unique_ptr<NetworkExchange> m_Exchange;
};

} // namespace

Routine GetTimeAsync() {
    const std::vector<std::string> servers = TimeSources::Ntp();
    for (int round = 1; !servers.empty() && !GetServerTime::IsGetServerTime(); ++round) {
        // Building the vector sends the questions, since each constructor starts its own exchange.
        std::vector<RequestNtp> pending(servers.begin(), servers.end());
        while (!pending.empty()) {
            co_await WaitFrame();
            // A request leaves the list on the poll that brings its reply, so it is reported once.
            // If agreement comes in mid-round, the rest are still polled to their end, and
            // `AddTime` ignores them.
            std::erase_if(pending, [](RequestNtp& request) { return request.Poll(); });
        }
        co_await WaitSeconds(static_cast<float>(TimeSources::PauseBeforeRound(round).count()));
    }
}

} // namespace quorin::NTPTimeClient
