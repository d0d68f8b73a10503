#pragma once

#include "core/net/NetworkTransport.h"

namespace quorin {

/// The connections that a transport's requests share.
class CurlSession;

std::shared_ptr<CurlSession> OpenCurlSession();
std::unique_ptr<NetworkExchange> StartCurlExchange(std::shared_ptr<CurlSession> session, HttpRequest request);

} // namespace quorin
