#pragma once

#include "core/time/TimeSources.h"
#include "engine/base/Object.h"

namespace quorin {

struct HttpRet;

/// Asks the HTTP time sources one after another, round and round, until trusted time is agreed.
class HttpTimeClient : public Object {
public:
    void GetHttpTimeAsync();

private:
    void RequestHttpTime();
    void OnReply(const HttpRet& result);

    std::vector<TimeSources::HttpSource> sortUrls;
    size_t index = 0;
};

} // namespace quorin
