#pragma once

#include "core/net/SystemTransport.h"

#include <functional>
#include <map>

namespace quorin {

/// Answers, in the process, the addresses that `ServiceUrl` gives to services without a host, and leaves
/// every other request to the real network. An answer takes one frame, so a run repeats exactly.
class StandInTransport final : public NetworkTransport {
public:
    /// A server. Tests also call these from a loopback server's thread, so keep clear of the scene.
    using Handler = std::function<NetworkReply(const HttpRequest&)>;

    /// Replaces an earlier handler of that service.
    void Serve(std::string_view service, Handler handler);
    /// Plays a device in flight mode.
    void SetOffline(bool isOffline) { m_IsOffline = isOffline; }

    bool IsReachable() const override;
    std::unique_ptr<NetworkExchange> Send(HttpRequest request) override;
    std::unique_ptr<NetworkExchange> SendDatagram(DatagramRequest request) override;

private:
    NetworkReply Answer(const std::string& host, const HttpRequest& request) const;

    SystemTransport m_System;
    std::map<std::string, Handler> m_HandlersByHost;
    bool m_IsOffline = false;
};

} // namespace quorin
