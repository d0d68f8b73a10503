#pragma once

#include "core/net/NetworkTransport.h"

namespace quorin {

class CurlSession;

/// The real network: HTTP and HTTPS with verified certificates, and UDP. It opens nothing until
/// the first request.
class SystemTransport final : public NetworkTransport {
public:
    /// True when some interface other than the loopback is up and has an address.
    bool IsReachable() const override;
    std::unique_ptr<NetworkExchange> Send(HttpRequest request) override;
    std::unique_ptr<NetworkExchange> SendDatagram(DatagramRequest request) override;

private:
    /// Shared with the exchanges, which may outlive the transport.
    std::shared_ptr<CurlSession> m_Session;
};

} // namespace quorin
