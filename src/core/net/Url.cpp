/*
 * Encodes, decodes and takes apart URL text. Percent coding is left to libcurl, while TakeUntil
 * does the splitting for forms and URLs by eating a view from the front. Nothing here reports an
 * error: text that libcurl refuses becomes empty, and a bad port becomes the default.
 */
#include "core/net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace quorin {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

/// Removes and returns everything before the first separator; the separator goes too.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, so the cut is capped at its size and leaves
    // the text empty.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

std::string DecodeFormText(std::string_view text) {
    std::string spaced(text);
    // Must come before the percent decoding, or an encoded plus would turn into a space too:
    // "a+b%2Bc" gives "a b+c".
    std::ranges::replace(spaced, '+', ' ');
    return UrlDecode(spaced);
}

} // namespace

std::string UrlEncode(std::string_view text) {
    if (text.empty()) {
        return {}; // To libcurl a length of 0 means "measure it".
    }
    const CurlText encoded(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    return encoded ? encoded.get() : "";
}

std::string UrlDecode(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    int size = 0;
    const CurlText decoded(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &size),
                           &curl_free);
    // Built from the reported size, because decoded text may hold zero bytes.
    return decoded ? std::string(decoded.get(), static_cast<size_t>(size)) : "";
}

std::string EncodeForm(const FormFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        // Even a field with an empty name and value adds "=", so the text is empty only before the
        // first field.
        text += (text.empty() ? "" : "&") + UrlEncode(name) + "=" + UrlEncode(value);
    }
    return text;
}

FormFields DecodeForm(std::string_view text) {
    FormFields fields;
    while (!text.empty()) {
        std::string_view field = TakeUntil(text, '&');
        const std::string_view name = TakeUntil(field, '=');
        // What is left of the field after its first '=' is the value: "a=1=2" gives "1=2", and "b"
        // alone gives an empty value.
        fields.emplace_back(DecodeFormText(name), DecodeFormText(field));
    }
    return fields;
}

UrlParts SplitUrl(std::string_view url) {
    constexpr std::string_view kSchemeEnd = "://";
    // The fragment goes first, so that a '?' inside it does not start a query.
    url = TakeUntil(url, '#');
    std::string_view rest = TakeUntil(url, '?');
    UrlParts parts{.query = std::string(url)};
    if (const size_t schemeSize = rest.find(kSchemeEnd); schemeSize != std::string_view::npos) {
        parts.scheme = rest.substr(0, schemeSize);
        rest.remove_prefix(schemeSize + kSchemeEnd.size());
        parts.host = rest.substr(0, rest.find('/'));
        rest.remove_prefix(parts.host.size());
    }
    parts.path = rest;
    return parts;
}

HostAndPort SplitHostPort(std::string_view address, int defaultPort) {
    constexpr int kLastPort = 65535;
    std::string_view host = address;
    std::string_view port;
    if (address.starts_with('[')) {
        const std::size_t end = address.find(']');
        host = address.substr(1, end == std::string_view::npos ? end : end - 1);
        if (end != std::string_view::npos && address.substr(end + 1).starts_with(':'))
            port = address.substr(end + 2);
    } else if (const std::size_t colon = address.rfind(':');
               colon != std::string_view::npos && address.find(':') == colon) {
        // One colon parts a host from its port; an address of IPv6 has more.
        host = address.substr(0, colon);
        // "host:80" splits here, whereas "::1" has two colons and stays whole.
        port = address.substr(colon + 1);
    }
    int number = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
    // The number must fill the port text, so "80x", an empty port and 70000 all give
    // `defaultPort`.
    const bool isPort = !port.empty() && error == std::errc() && end == port.data() + port.size() &&
                        number > 0 && number <= kLastPort;
    return {std::string(host), isPort ? number : defaultPort};
}

} // namespace quorin
