#include "core/net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace quorin {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

/// Removes and returns everything before the first separator; the separator goes too.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

std::string DecodeFormText(std::string_view text) {
    std::string spaced(text);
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
    return decoded ? std::string(decoded.get(), static_cast<size_t>(size)) : "";
}

std::string EncodeForm(const FormFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        text += (text.empty() ? "" : "&") + UrlEncode(name) + "=" + UrlEncode(value);
    }
    return text;
}

FormFields DecodeForm(std::string_view text) {
    FormFields fields;
    while (!text.empty()) {
        std::string_view field = TakeUntil(text, '&');
        const std::string_view name = TakeUntil(field, '=');
        fields.emplace_back(DecodeFormText(name), DecodeFormText(field));
    }
    return fields;
}

UrlParts SplitUrl(std::string_view url) {
    constexpr std::string_view kSchemeEnd = "://";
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

} // namespace quorin
