#pragma once

#include "core/net/NetworkTransport.h"

#include <functional>

namespace quorin {

/// A real HTTP server on a free port of 127.0.0.1, so that the real client runs.
class LoopbackServer {
public:
    /// Runs on a thread of the server, one request at a time. A reply with an `error` stalls: the
    /// client hears nothing until the server goes.
    using Handler = std::function<NetworkReply(const HttpRequest&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT" and the path.
    std::string Url(std::string_view path = {}) const;
    std::vector<HttpRequest> Requests() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

/// Repeats `step` until `isDone`, for work that takes real time on other threads. False if it is not done
/// within two minutes, which only a hang takes, even under the sanitizers on a busy machine.
bool SpinUntil(const std::function<bool()>& isDone, const std::function<void()>& step);

} // namespace quorin
