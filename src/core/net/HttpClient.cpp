/*
 * Turns each static call into a request on a node of its own, and follows it with a coroutine.
 * `Send` fills the component in, `OnStart` launches `Run`, and `Run` polls one exchange per
 * attempt, once a frame. `Finish` then turns the last reply into an `HttpRet`, removes the node
 * and calls back.
 */
#include "core/net/HttpClient.h"

#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace quorin {
namespace {

constexpr int kAttempts = 2;
// Statuses below this are not repeated or logged. A 304 thus ends without a message, though `isOk`
// is false for it.
constexpr int kFirstErrorStatus = 400;
constexpr std::chrono::seconds kDefaultTimeout{15};
constexpr std::chrono::seconds kPostTimeout{30};

// Given headers replace the defaults as a whole: a caller who passes only a token sends no
// `Content-Type` from here.
HttpHeaders OrJsonHeaders(HttpClient::Headers headers) {
    return std::move(headers).value_or(
        HttpHeaders{{"Content-Type", "application/json;charset=utf-8"}, {"Accept", "application/json"}});
}

HttpHeaders OrContentType(HttpClient::Headers headers, const char* type) {
    return std::move(headers).value_or(HttpHeaders{{"Content-Type", type}});
}

bool HasFailed(const NetworkReply& reply) {
    return !reply.error.empty() || reply.status >= kFirstErrorStatus;
}

} // namespace

void HttpClient::Get(std::string url, std::size_t maxReplyBytes, Done callBack, Headers headers) {
    Send(
        {ReqType::Get, std::move(url), OrJsonHeaders(std::move(headers)), {}, kDefaultTimeout, maxReplyBytes},
        std::move(callBack));
}

void HttpClient::Post(std::string url, std::string postData, Done callBack, Headers headers) {
    HttpHeaders sent = OrContentType(std::move(headers), "application/json");
    Send({ReqType::Post, std::move(url), std::move(sent), std::move(postData), kPostTimeout, kAnswerBytes},
         std::move(callBack));
}

void HttpClient::Post(std::string url, const FormFields& form, Done callBack, Headers headers) {
    // The form type is filled in here, so the other `Post` finds headers present and does not add
    // its JSON type.
    Post(std::move(url), EncodeForm(form), std::move(callBack),
         OrContentType(std::move(headers), "application/x-www-form-urlencoded"));
}

void HttpClient::Put(std::string url, std::string bodyData, Done callBack, Headers headers) {
    Send({ReqType::Put, std::move(url), OrJsonHeaders(std::move(headers)), std::move(bodyData),
          kDefaultTimeout, kAnswerBytes},
         std::move(callBack));
}

void HttpClient::Head(std::string url, Done callBack, Headers headers) {
    // Names no reply limit, which leaves it at 0, because a HEAD brings no body.
    Send({ReqType::Head, std::move(url), OrJsonHeaders(std::move(headers)), {}, kDefaultTimeout},
         std::move(callBack));
}

void HttpClient::Send(HttpRequest request, Done callBack) {
    HttpClient& client = Node::Create("HttpClient").Add<HttpClient>();
    client.m_Request = std::move(request);
    client.m_callBack = std::move(callBack);
}

void HttpClient::OnStart() {
    StartRoutine(Run());
}

Routine HttpClient::Run() {
    std::optional<NetworkReply> reply;
    // A 503 followed by a 200 ends as a success; after two failures the second is reported. Any
    // method is repeated, so a POST may reach the server twice.
    for (int attempt = 0; attempt < kAttempts && (!reply || HasFailed(*reply)); ++attempt) {
        // The request is passed as a copy, because a second attempt and `Finish` still need it.
        const std::unique_ptr<NetworkExchange> exchange = App::Get<NetworkTransport>().Send(m_Request);
        do {
            co_await WaitFrame();
            reply = exchange->Poll();
        } while (!reply);
    }
    Finish(std::move(*reply));
}

void HttpClient::Finish(NetworkReply reply) {
    HttpRet result{.url = m_Request.url, .code = reply.status, .headers = reply.headers};
    if (HasFailed(reply)) {
        result.msg = reply.error.empty() ? Format("HTTP {0}", reply.status) : reply.error;
        // A query can hold a credential, so it stays out of the log.
        LogWarning("{0} {1} failed, code {2}: {3}", MethodName(m_Request.type),
                   result.url.substr(0, result.url.find('?')), result.code, result.msg);
    } else {
        // Filled only on success, so the body of an error page does not reach the caller.
        result.text = std::move(reply.body);
    }
    GetNode().Destroy();
    m_callBack(result);
}

} // namespace quorin
