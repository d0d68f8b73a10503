#pragma once

#include "core/time/TimeSources.h"
#include "engine/base/Object.h"
#include "engine/scene/Routine.h"

namespace quorin {

struct HttpRet;

/// Asks the HTTP time sources one after another, each as soon as the one before has answered, until trusted
/// time is agreed. After a round in which they did not agree, it waits `TimeSources::PauseBeforeRound`.
class HttpTimeClient : public Object {
public:
    void GetHttpTimeAsync();

private:
    void RequestHttpTime();
    void OnReply(const HttpRet& result);
    Routine AskAgainLater();

    std::vector<TimeSources::HttpSource> sortUrls;
    size_t index = 0;
    int m_Rounds = 0;
};

} // namespace quorin
