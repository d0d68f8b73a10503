#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace quorin {

class NetworkExchange;

/// One attempt to fetch a bundle's bytes. An address that is a path, or starts with "file://", is read
/// from disk. Dropping it abandons the attempt.
class BundleDownload {
public:
    BundleDownload(std::string url, std::chrono::seconds timeout);
    ~BundleDownload();

    /// Never blocks on the network. Call it once a frame.
    bool IsDone();
    /// Nothing before it is done, and after a network failure or an error status.
    const std::optional<std::string>& GetBytes() const { return m_Bytes; }

private:
    std::unique_ptr<NetworkExchange> m_Exchange;
    std::optional<std::string> m_Bytes;
};

} // namespace quorin
