#pragma once

#include <cstdint>
#include <string>

#include "core/net/NetworkTransport.h"

/// Signature version 4, as S3-compatible object stores take it, for requests without a query.
namespace quorin::RequestSignature {

inline constexpr char kTokenHeader[] = "x-amz-security-token";

struct Keys {
    std::string id;
    std::string secret;
    std::string token;
};

/// Adds the headers that tie the method, host, path and body to the keys and to a moment.
void Sign(HttpRequest& request, const Keys& keys, const std::string& region, std::int64_t unixSeconds);

/// The server's side: whether the request is exactly one that was signed with these keys.
bool Verify(const HttpRequest& request, const Keys& keys);

} // namespace quorin::RequestSignature
