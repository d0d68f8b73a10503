/*
 * Answers a GET of the time path with the App clock's Unix seconds as JSON, under both the
 * mainland and the overseas service name, and other requests with 404.
 */
#include "standins/net/TimeService.h"

#include "core/io/JsonUtil.h"
#include "core/net/Url.h"
#include "core/time/TimeSources.h"
#include "engine/base/App.h"
#include "engine/base/Clock.h"

namespace quorin::TimeService {

void Install(StandInTransport& network) {
    network.Serve(TimeSources::kMainlandService, &Answer);
    network.Serve(TimeSources::kOverseasService, &Answer);
}

NetworkReply Answer(const HttpRequest& request) {
    if (request.type != ReqType::Get || SplitUrl(request.url).path != TimeSources::kOwnServicePath)
        return {.status = 404};
    return {.status = 200, .body = JsonUtil::Write(Value::Map{{"time", App::Get<Clock>().UnixSeconds()}})};
}

} // namespace quorin::TimeService
