#pragma once

#include "core/net/NetworkTransport.h"
#include "core/net/Url.h"
#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace quorin {

/// How a request ended.
struct HttpRet {
    std::string url;
    /// The HTTP status; 0 when no response arrived.
    int code = 0;
    /// Why it failed; empty otherwise.
    std::string msg;
    /// The body; empty after a failure.
    std::string text;
    HttpHeaders headers;

    bool isOk() const { return code >= 200 && code <= 299; }
};

/// One HTTP request, in a node of its own that removes itself when the request is done.
///
/// The request starts on the next frame, is repeated once after a network failure or an error status,
/// and calls back exactly once, on the main thread. Without `headers`, a method's usual ones are sent.
class HttpClient final : public Component {
public:
    using Done = Callback<const HttpRet&>;
    using Headers = std::optional<HttpHeaders>;

    /// A reply of a few fields, such as the time or a service's settings.
    static constexpr std::size_t kSmallReplyBytes = 64 * 1024;
    /// What a service may answer to a POST or a PUT, which is an acknowledgement or a few fields.
    static constexpr std::size_t kAnswerBytes = 256 * 1024;

    /// A reply whose body is longer than `maxReplyBytes` fails as it arrives, with `kReplyTooLarge`:
    /// give each request the size of what it fetches, with room to spare.
    static void Get(std::string url, std::size_t maxReplyBytes, Done callBack, Headers headers = {});
    static void Post(std::string url, std::string postData, Done callBack, Headers headers = {});
    static void Post(std::string url, const FormFields& form, Done callBack, Headers headers = {});
    static void Put(std::string url, std::string bodyData, Done callBack, Headers headers = {});
    static void Head(std::string url, Done callBack, Headers headers = {});
    /// Sends a request exactly as it is given.
    static void Send(HttpRequest request, Done callBack);

private:
    void OnStart() override;
    Routine Run();
    void Finish(NetworkReply reply);

    HttpRequest m_Request;
    Done m_callBack;
};

} // namespace quorin
