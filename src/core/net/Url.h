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

} // namespace quorin
