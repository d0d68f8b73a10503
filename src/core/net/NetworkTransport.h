#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorin {

enum class ReqType { Get = 0, Post = 1, Put = 2, Head = 3 };

/// Names and values, in the order in which they are sent.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// "GET", "POST", "PUT" or "HEAD".
const char* MethodName(ReqType type);
/// Looks a header up in any letter case; empty when it is missing.
std::string FindHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
    ReqType type = ReqType::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
    /// A reply whose body would be longer fails as it arrives; 0 for no limit.
    std::size_t maxReplyBytes = 0;
};

/// Why an exchange failed when the reply passed `HttpRequest::maxReplyBytes`.
inline constexpr std::string_view kReplyTooLarge = "The reply is too large";

struct DatagramRequest {
    std::string host;
    int port = 0;
    std::string payload;
    std::chrono::milliseconds timeout = std::chrono::seconds(4);
};

/// What came back. Datagram replies fill only `body` and `error`.
struct NetworkReply {
    /// 0 when no HTTP response arrived.
    int status = 0;
    HttpHeaders headers;
    std::string body;
    /// Why the exchange broke down; empty when it ran to its end, whatever the status.
    std::string error;

    static NetworkReply Failure(std::string why) { return {.error = std::move(why)}; }
};

/// One request under way. Dropping it abandons the request.
class NetworkExchange {
public:
    virtual ~NetworkExchange() = default;

    /// Never blocks. Call it once a frame until it gives the reply.
    virtual std::optional<NetworkReply> Poll() = 0;
};

/// The game's only way out to the network, bound in `App`. Main thread only.
class NetworkTransport {
public:
    virtual ~NetworkTransport() = default;

    virtual bool IsReachable() const = 0;
    virtual std::unique_ptr<NetworkExchange> Send(HttpRequest request) = 0;
    /// Sends one UDP datagram and waits for one in return.
    virtual std::unique_ptr<NetworkExchange> SendDatagram(DatagramRequest request) = 0;
};

} // namespace quorin
