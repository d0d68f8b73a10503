#pragma once

#include "core/time/TimeSources.h"
#include "engine/base/Object.h"
#include "engine/scene/Routine.h"

namespace quorin {

struct HttpRet;

/// Asks the HTTP time sources one after another until trusted time is agreed. After a round in which they
/// did not agree, it waits `TimeSources::PauseBeforeRound` before the next.
class HttpTimeClient : public Object {
public:
    Routine GetHttpTimeAsync();

private:
    void OnReply(const HttpRet& result);

    std::vector<TimeSources::HttpSource> sortUrls;
    size_t index = 0;
    bool m_IsAnswered = false;
};

} // namespace quorin
