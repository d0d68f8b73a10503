#pragma once

#include "core/net/NetworkTransport.h"

namespace quorin {
class StandInTransport;
}

/// The game's own web service: the real-name credentials and the calendar of holidays.
namespace quorin::WebService {

void Install(StandInTransport& network);
NetworkReply Answer(const HttpRequest& request);

} // namespace quorin::WebService
