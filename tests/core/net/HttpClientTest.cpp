/*
 * Sends real requests to servers on the loopback interface and checks what the server saw and what
 * the caller got back. A result arrives through a callback while frames run, so a test must keep
 * running frames until it is there. Collect stores results in m_Results and AwaitResult takes the
 * single one out again, so requests in a test normally go one after another. One server answers
 * from a handler, while EndlessServer works on raw sockets to send a body without an end.
 */
#include "core/net/HttpClient.h"

#include "engine/scene/Scene.h"
#include "standins/StandIns.h"
#include "support/AppTest.h"
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace quorin {
namespace {

// Also an Object, because the callbacks from Collect name the fixture as their owner.
class HttpClientTest : public AppTest, public Object {
protected:
    HttpClientTest() { InstallStandIns(); }

    HttpClient::Done Collect() {
        return {this, [this](const HttpRet& result) { m_Results.push_back(result); }};
    }

    HttpRet AwaitResult() {
        EXPECT_TRUE(SpinUntil([this] { return !m_Results.empty(); }, [this] { RunFrames(); }));
        // Two more frames give a second callback the chance to show itself, and let the finished
        // client leave the scene before both are checked.
        RunFrames(2);
        EXPECT_EQ(m_Results.size(), 1u);
        EXPECT_FALSE(Scene::Instance().Find<HttpClient>());
        // Empties the list for the next request. If nothing arrived, at(0) throws instead of
        // reading past the end.
        return std::exchange(m_Results, {}).at(0);
    }

    std::vector<HttpRet> m_Results;
};

// Method and body come back as one text, so a single comparison checks both.
NetworkReply Echo(const HttpRequest& request) {
    return {.status = 200, .headers = {{"ETag", "abc"}}, .body = MethodName(request.type) + request.body};
}

TEST_F(HttpClientTest, SendsEachMethodWithItsBodyAndUsualHeaders) {
    const LoopbackServer server(&Echo);
    const std::string url = server.Url("/a?b=1");
    // The length is given because the string holds a zero byte, at which a plain literal would
    // end.
    const std::string binary("x\0y", 3);
    // Reads the headers of the latest request, so it must be called after AwaitResult.
    const auto sent = [&](const char* name) { return FindHeader(server.Requests().back().headers, name); };

    HttpClient::Get(url, HttpClient::kSmallReplyBytes, Collect());
    EXPECT_EQ(AwaitResult().text, "GET");
    EXPECT_EQ(sent("accept"), "application/json");
    EXPECT_EQ(server.Requests().back().url, url);

    HttpClient::Post(url, binary, Collect());
    EXPECT_EQ(AwaitResult().text, "POST" + binary);
    EXPECT_EQ(sent("Content-Type"), "application/json");
    EXPECT_EQ(sent("Accept"), "");

    // Names and values are both escaped: & becomes %26, a space %20 and = %3D. An empty value
    // keeps its equals sign.
    HttpClient::Post(url, FormFields{{"a&b", "1 ="}, {"c", ""}}, Collect());
    EXPECT_EQ(AwaitResult().text, "POSTa%26b=1%20%3D&c=");

    HttpClient::Put(url, binary, Collect(), HttpHeaders{{"sign", "s"}});
    EXPECT_EQ(AwaitResult().text, "PUT" + binary);
    EXPECT_EQ(sent("sign"), "s");
    // Unlike Post, Put adds no content type of its own.
    EXPECT_EQ(sent("Content-Type"), "");

    HttpClient::Head(url, Collect());
    EXPECT_EQ(FindHeader(AwaitResult().headers, "etag"), "abc");
}

TEST_F(HttpClientTest, RepeatsOnlyAFailedRequestAndOnlyOnce) {
    struct Case {
        // The replies in the order they are served. A 404 or 503 is asked for once more, whereas
        // 300 is not ok but is not repeated either, and its text is kept.
        std::vector<int> statuses;
        bool isOk;
        const char* text;
    };
    for (const Case& each :
         {Case{{404, 404}, false, ""}, Case{{503, 200}, true, "body"}, Case{{300}, false, "body"}}) {
        // The counter lives in the handler, which must be mutable to advance it. A request more
        // than the case allows for would make at() throw.
        const LoopbackServer server([&each, served = 0u](const HttpRequest&) mutable {
            return NetworkReply{.status = each.statuses.at(served++), .body = "body"};
        });
        HttpClient::Get(server.Url("/?token=secret"), HttpClient::kSmallReplyBytes, Collect());
        const HttpRet result = AwaitResult();
        EXPECT_EQ(result.code, each.statuses.back());
        EXPECT_EQ(result.isOk(), each.isOk);
        EXPECT_EQ(result.text, each.text);
        EXPECT_EQ(server.Requests().size(), each.statuses.size());
    }
    // Two replies had this code, but only one line is logged, and the query of the URL is kept out
    // of the log.
    EXPECT_EQ(m_Log->Count("code 404"), 1);
    EXPECT_EQ(m_Log->Count("secret"), 0);
}

TEST_F(HttpClientTest, AStalledServerTimesOutWhileOtherRequestsGoOn) {
    const LoopbackServer stalled([](const HttpRequest&) { return NetworkReply::Failure("stall"); });
    const LoopbackServer lively(&Echo);

    HttpClient::Send({.url = stalled.Url(), .timeout = std::chrono::milliseconds(100)}, Collect());
    const HttpRet result = AwaitResult();
    // Code 0 means that no usable reply came; msg then holds the reason.
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.msg, "Timeout was reached");

    // This one is still waiting when the App ends.
    HttpClient::Get(stalled.Url(), HttpClient::kSmallReplyBytes, Collect());
    HttpClient::Get(lively.Url(), HttpClient::kSmallReplyBytes, Collect());
    // AwaitResult cannot be used here, since it expects no client left in the scene and the
    // stalled one is still waiting.
    ASSERT_TRUE(SpinUntil([this] { return !m_Results.empty(); }, [this] { RunFrames(); }));
    EXPECT_EQ(m_Results.front().url, lively.Url());
}

/// Answers every connection with a body that never ends, until the client hangs up.
class EndlessServer {
public:
    EndlessServer() {
        m_Socket = ::socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the system choose a free port, which getsockname then reads back for Url.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        ::bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_Socket, 4);
        socklen_t length = sizeof address;
        ::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
        // Started last, once the socket is listening and the port is known.
        m_Thread = std::thread([this] { Serve(); });
    }
    // The shutdown makes a waiting accept fail, which ends the loop in Serve. Without it join
    // could wait for ever.
    ~EndlessServer() {
        ::shutdown(m_Socket, SHUT_RDWR);
        ::close(m_Socket);
        m_Thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/time"; }
    int Connections() const { return m_Connections; }

private:
    void Serve() {
        const std::string chunk(64 * 1024, '7');
        for (int connection; (connection = ::accept(m_Socket, nullptr, nullptr)) >= 0;) {
            ++m_Connections;
            char request[4096];
            ::recv(connection, request, sizeof request, 0);
            // No length is announced, so the client can only learn the size by counting what
            // arrives.
            const std::string head =
                "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n";
            // MSG_NOSIGNAL turns a client's hang-up into a failed send; otherwise the signal would
            // end the whole test program.
            bool isOpen = ::send(connection, head.data(), head.size(), MSG_NOSIGNAL) > 0;
            // A gigabyte at most, for a client that would never hang up.
            for (int sent = 0; isOpen && sent < 16 * 1024; ++sent)
                isOpen = ::send(connection, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0;
            ::close(connection);
        }
    }

    int m_Socket = -1;
    int m_Port = 0;
    // Atomic because the server thread counts while the test thread reads.
    std::atomic<int> m_Connections = 0;
    std::thread m_Thread;
};

// A time source that never ends its reply cost the game 1.2 GB every 15 s.
TEST_F(HttpClientTest, AReplyLongerThanItsRequestTakesIsBrokenOffAsItArrives) {
    const EndlessServer endless;
    HttpClient::Get(endless.Url(), HttpClient::kSmallReplyBytes, Collect());
    const HttpRet result = AwaitResult();
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.msg, kReplyTooLarge);
    EXPECT_EQ(result.text, "");
    // The broken-off request counts as failed and is repeated once, which makes two connections.
    EXPECT_EQ(endless.Connections(), 2);

    const LoopbackServer server(&Echo);
    // The reply GET has 3 bytes: a limit of 2 refuses it, while a limit of 3 is just enough.
    HttpClient::Get(server.Url(), 2, Collect());
    EXPECT_EQ(AwaitResult().msg, kReplyTooLarge);
    HttpClient::Get(server.Url(), 3, Collect());
    EXPECT_EQ(AwaitResult().text, "GET");
}

TEST_F(HttpClientTest, RefusesWhatIsNotAPlainWebRequest) {
    const LoopbackServer server([](const HttpRequest&) {
        return NetworkReply{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}};
    });
    // In turn: a scheme other than the web's, a redirect to such a scheme, a header value whose
    // line break would begin another header, and a host that cannot be found.
    const HttpRequest requests[] = {{.url = "file:///etc/passwd"},
                                    {.url = server.Url()},
                                    {.url = server.Url("/split"), .headers = {{"a", "b\r\nc: d"}}},
                                    {.url = "https://nobody.standin.invalid/"}};
    for (const HttpRequest& request : requests) {
        HttpClient::Send(request, Collect());
        const HttpRet result = AwaitResult();
        EXPECT_EQ(result.code, 0) << request.url;
        EXPECT_NE(result.msg, "");
    }
    // The redirected request and its repeat make two; the one with the split header never reaches
    // the server.
    EXPECT_EQ(server.Requests().size(), 2u);
}

} // namespace
} // namespace quorin
