#pragma once

#include "standins/net/StandInTransport.h"

/// The version service. It knows of no newer version, and asks for no splash ads.
namespace quorin::VersionService {

void Install(StandInTransport& network);
NetworkReply Answer(const HttpRequest& request);

} // namespace quorin::VersionService
