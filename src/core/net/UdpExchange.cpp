#include "core/net/UdpExchange.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <system_error>
#include <thread>

namespace quorin {
namespace {

constexpr size_t kMaxDatagramSize = 1500;

NetworkReply LastSocketFailure() {
    return NetworkReply::Failure(std::generic_category().message(errno));
}

NetworkReply TradeOn(int socket, const addrinfo& address, const DatagramRequest& request, bool& isSent) {
    // Connecting makes the system drop datagrams from anyone else.
    if (connect(socket, address.ai_addr, address.ai_addrlen) != 0 ||
        send(socket, request.payload.data(), request.payload.size(), 0) < 0) {
        return LastSocketFailure();
    }
    isSent = true;
    pollfd readable{.fd = socket, .events = POLLIN, .revents = 0};
    if (poll(&readable, 1, static_cast<int>(request.timeout.count())) == 0) {
        return NetworkReply::Failure("Timeout was reached");
    }
    std::string datagram(kMaxDatagramSize, '\0');
    const ssize_t size = recv(socket, datagram.data(), datagram.size(), MSG_DONTWAIT);
    if (size < 0) {
        return LastSocketFailure();
    }
    datagram.resize(static_cast<size_t>(size));
    return {.body = std::move(datagram)};
}

/// To the first address of the host that takes the datagram, IPv4 or IPv6, whichever the name gives.
NetworkReply TradeDatagram(const DatagramRequest& request) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* address = nullptr;
    if (const int error =
            getaddrinfo(request.host.c_str(), std::to_string(request.port).c_str(), &hints, &address)) {
        return NetworkReply::Failure(gai_strerror(error));
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(address, &freeaddrinfo);

    NetworkReply reply = NetworkReply::Failure("The host has no address");
    for (const addrinfo* each = address; each; each = each->ai_next) {
        const int handle = socket(each->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (handle < 0) {
            reply = LastSocketFailure();
            continue;
        }
        bool isSent = false;
        reply = TradeOn(handle, *each, request, isSent);
        close(handle);
        // Once a datagram is out, the wait for its answer has taken the time there was.
        if (isSent) {
            break;
        }
    }
    return reply;
}

class UdpExchange final : public NetworkExchange {
public:
    explicit UdpExchange(DatagramRequest request) {
        std::packaged_task<NetworkReply()> task(
            [request = std::move(request)] { return TradeDatagram(request); });
        m_Reply = task.get_future();
        // Detached, because a name lookup cannot be interrupted and quitting must not wait for one.
        // The thread shares nothing with the game but the future.
        std::thread(std::move(task)).detach();
    }

    std::optional<NetworkReply> Poll() override {
        if (m_Reply.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return std::nullopt;
        }
        return m_Reply.get();
    }

private:
    std::future<NetworkReply> m_Reply;
};

} // namespace

std::unique_ptr<NetworkExchange> StartUdpExchange(DatagramRequest request) {
    return std::make_unique<UdpExchange>(std::move(request));
}

} // namespace quorin
