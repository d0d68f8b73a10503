#pragma once

#include "core/net/NetworkTransport.h"

namespace quorin {

/// Looks the host up and trades one datagram with it, on a thread of its own.
std::unique_ptr<NetworkExchange> StartUdpExchange(DatagramRequest request);

} // namespace quorin
