/*
 * Routes each request to a handler in the process or to the system's transport. Hosts that end in
 * kStandInDomain are looked up among the handlers registered through Serve, and other hosts go to
 * m_System. The offline switch is tested before either, so it cuts off the handlers too. A handler
 * runs inside Send, and its reply is wrapped in an exchange that is already finished, so callers
 * poll it like any other.
 */
#include "standins/net/StandInTransport.h"

#include "core/net/ServiceUrl.h"
#include "core/net/Url.h"
#include "engine/base/App.h"
#include "engine/data/Settings.h"

#include <algorithm>

namespace quorin {
namespace {

constexpr int kInternalServerError = 500;

class AnsweredExchange final : public NetworkExchange {
public:
    explicit AnsweredExchange(NetworkReply reply) : m_Reply(std::move(reply)) {}

    // Returns a copy, so polling again gives the same reply.
    std::optional<NetworkReply> Poll() override { return m_Reply; }

private:
    NetworkReply m_Reply;
};

std::unique_ptr<NetworkExchange> FailOffline() {
    return std::make_unique<AnsweredExchange>(NetworkReply::Failure("The device is offline"));
}

bool IsRemoteHost(const Value& setting) {
    const std::string address = setting.IsString() ? setting.AsString() : "";
    const UrlParts url = SplitUrl(address);
    // Where SplitUrl finds no host, the whole setting is tested instead. A setting that is empty
    // or not a string counts as not remote.
    const std::string& host = url.host.empty() ? address : url.host;
    return !host.empty() && !host.starts_with("127.") && !host.starts_with("localhost");
}

bool HasRemoteHost() {
    const Value* hosts = App::Get<Settings>().Find("hosts");
    return hosts && hosts->IsMap() &&
           std::ranges::any_of(hosts->AsMap(), [](const auto& entry) { return IsRemoteHost(entry.second); });
}

} // namespace

void StandInTransport::Serve(std::string_view service, Handler handler) {
    // The key is the full host name, so that Answer can look up a URL's host as it stands.
    m_HandlersByHost.insert_or_assign(std::string(service).append(kStandInDomain), std::move(handler));
}

bool StandInTransport::IsReachable() const {
    // The real network's state matters only if some host in the settings is remote; otherwise
    // being without a network does not make the game unreachable.
    return !m_IsOffline && (!HasRemoteHost() || m_System.IsReachable());
}

std::unique_ptr<NetworkExchange> StandInTransport::Send(HttpRequest request) {
    if (m_IsOffline)
        return FailOffline();
    if (const std::string host = SplitUrl(request.url).host; host.ends_with(kStandInDomain))
        return std::make_unique<AnsweredExchange>(Answer(host, request));
    return m_System.Send(std::move(request));
}

std::unique_ptr<NetworkExchange> StandInTransport::SendDatagram(DatagramRequest request) {
    // Datagrams have no handlers, so online they go straight to the system.
    return m_IsOffline ? FailOffline() : m_System.SendDatagram(std::move(request));
}

NetworkReply StandInTransport::Answer(const std::string& host, const HttpRequest& request) const {
    const auto found = m_HandlersByHost.find(host);
    // A service without a handler fails like a broken connection, not with an HTTP status.
    if (found == m_HandlersByHost.end())
        return NetworkReply::Failure("The service has no host");
    try {
        NetworkReply reply = found->second(request);
        // As a real connection would.
        if (request.maxReplyBytes > 0 && reply.body.size() > request.maxReplyBytes)
            return NetworkReply::Failure(std::string(kReplyTooLarge));
        return reply;
    } catch (const std::exception& error) {
        // An exception in a handler becomes a server error with its text as the body, so it does
        // not escape into the code that called Send.
        return {.status = kInternalServerError, .body = error.what()};
    }
}

} // namespace quorin
