/*
 * Answers a GET for the version path with the same fixed JSON each time, and other requests with
 * 404.
 */
#include "standins/net/VersionService.h"

#include "core/io/JsonUtil.h"
#include "core/net/Url.h"

namespace quorin::VersionService {

void Install(StandInTransport& network) {
    network.Serve("version", &Answer);
}

NetworkReply Answer(const HttpRequest& request) {
    // Only the start of the path is compared, so whatever follows the prefix gets the same reply.
    if (request.type != ReqType::Get || !SplitUrl(request.url).path.starts_with("/api/quorin_getversion_"))
        return {.status = 404};
    return {.status = 200, .body = JsonUtil::Write(Value::Map{{"update", false}, {"splash", 0}})};
}

} // namespace quorin::VersionService
