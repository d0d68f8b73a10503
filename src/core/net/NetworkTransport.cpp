/*
 * Gives the method names for the wire and the log, and finds headers whatever their case.
 */
#include "core/net/NetworkTransport.h"

#include <algorithm>

namespace quorin {

const char* MethodName(ReqType type) {
    switch (type) {
    case ReqType::Post:
        return "POST";
    case ReqType::Put:
        return "PUT";
    case ReqType::Head:
        return "HEAD";
    case ReqType::Get:
        break;
    }
    return "GET";
}

// Folds only the letters A to Z, whatever the locale. Of several headers with one name the first
// counts, and one with an empty value looks like a missing one.
std::string FindHeader(const HttpHeaders& headers, std::string_view name) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const auto& [key, value] : headers) {
        if (std::ranges::equal(key, name, {}, lower, lower)) {
            return value;
        }
    }
    return {};
}

} // namespace quorin
