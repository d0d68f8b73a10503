/*
 * Answers whether a network seems present and starts HTTP and UDP exchanges. HTTP exchanges share
 * one session, opened by the first Send, while each datagram stands alone.
 */
#include "core/net/SystemTransport.h"

#include "core/net/CurlExchange.h"
#include "core/net/UdpExchange.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace quorin {

bool SystemTransport::IsReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return true; // Unknown, so let the requests find out.
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may be listed without an address, so the pointer is checked before its
        // family is read.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool isOutward = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (isOutward && (family == AF_INET || family == AF_INET6)) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<NetworkExchange> SystemTransport::Send(HttpRequest request) {
    if (!m_Session) {
        m_Session = OpenCurlSession();
    }
    // The exchange gets its own share of the session, and the transport keeps one for the next
    // request.
    return StartCurlExchange(m_Session, std::move(request));
}

std::unique_ptr<NetworkExchange> SystemTransport::SendDatagram(DatagramRequest request) {
    return StartUdpExchange(std::move(request));
}

} // namespace quorin
