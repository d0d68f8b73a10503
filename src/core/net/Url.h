#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorin {

/// Named fields of a form or of a query, in order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);

/// "a=1&b=2".
std::string EncodeForm(const FormFields& fields);
FormFields DecodeForm(std::string_view text);

/// The pieces of "scheme://host/path?query", still encoded. The host keeps its port.
struct UrlParts {
    std::string scheme;
    std::string host;
    std::string path;
    std::string query;
};

/// An address without "://" has neither scheme nor host.
UrlParts SplitUrl(std::string_view url);

struct HostAndPort {
    std::string host;
    int port = 0;

    bool operator==(const HostAndPort&) const = default;
};

/// "host", "host:port", "1.2.3.4:port", an IPv6 address as it stands ("::1") or in brackets, with a port
/// or without ("[::1]:123"). A port that is missing or no number in 1-65535 is `defaultPort`.
HostAndPort SplitHostPort(std::string_view address, int defaultPort);

} // namespace quorin
