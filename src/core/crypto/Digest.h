#pragma once

#include "core/crypto/Encoding.h"

/// Digests come back as raw bytes: pass them to `ToHex` or `ToBase64`.
namespace quorin::Crypto {

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string Sha512(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// Compares signatures in a time that does not tell where they differ.
bool SecureEquals(std::string_view left, std::string_view right);

/// Bytes from the system's secure generator. They ignore the game's seed.
std::string RandomBytes(size_t count);

} // namespace quorin::Crypto
