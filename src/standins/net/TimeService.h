#pragma once

#include "standins/net/StandInTransport.h"

/// Our own time service, telling the time of the App's clock.
namespace quorin::TimeService {

void Install(StandInTransport& network);
NetworkReply Answer(const HttpRequest& request);

} // namespace quorin::TimeService
