/*
 * Serves HTTP from a listener thread and lets the test's handler answer each request. Serve
 * converts a request, records it and copies the handler's reply back, under the mutex that also
 * guards Requests. The destructor wakes stalled replies before it joins the listener.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace quorin {

struct LoopbackServer::State {
    void Serve(ReqType type, const httplib::Request& received, httplib::Response& response) {
        const HttpRequest request{type, origin + received.target,
                                  HttpHeaders(received.headers.begin(), received.headers.end()),
                                  received.body};
        // Held while the handler runs, so a handler must not call Requests, which takes the same
        // mutex.
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const NetworkReply reply = handler(request);
        if (!reply.error.empty()) {
            // The wait releases the mutex, so other requests can still be answered while this one
            // stalls.
            closing.wait(lock, [this] { return isClosing; });
            return;
        }
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        response.body = reply.body;
    }

    Handler handler;
    std::string origin;
    httplib::Server server;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable closing;
    bool isClosing = false;
    std::vector<HttpRequest> requests;
};

LoopbackServer::LoopbackServer(Handler handler) : m_State(std::make_unique<State>()) {
    State& state = *m_State;
    state.handler = std::move(handler);
    // The library passes HEAD requests to the Get route, so the method tells them apart.
    state.server.Get(".*", [&state](const auto& request, auto& response) {
        state.Serve(request.method == "HEAD" ? ReqType::Head : ReqType::Get, request, response);
    });
    state.server.Post(".*", [&state](const auto& request, auto& response) {
        state.Serve(ReqType::Post, request, response);
    });
    state.server.Put(".*", [&state](const auto& request, auto& response) {
        state.Serve(ReqType::Put, request, response);
    });
    // An idle connection would hold up the end of the test.
    state.server.set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so origin holds the port before a request can reach
    // Serve.
    state.origin = "http://127.0.0.1:" + std::to_string(state.server.bind_to_any_port("127.0.0.1"));
    state.listener = std::thread([&state] { state.server.listen_after_bind(); });
    SpinUntil([&state] { return state.server.is_running(); }, [] {});
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(m_State->mutex);
        m_State->isClosing = true;
    }
    // A stalled Serve keeps a server thread busy, and the join would wait for it.
    m_State->closing.notify_all();
    m_State->server.stop();
    m_State->listener.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return m_State->origin + std::string(path);
}

std::vector<HttpRequest> LoopbackServer::Requests() const {
    const std::scoped_lock lock(m_State->mutex);
    return m_State->requests;
}

bool SpinUntil(const std::function<bool()>& isDone, const std::function<void()>& step) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // isDone is asked first, so finished work runs no step.
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        step();
        std::this_thread::yield();
    }
    return true;
}

} // namespace quorin
