#pragma once

#include "core/crypto/Encoding.h"

namespace quorin {

enum class CipherMode { CBC, ECB };

namespace Crypto {

inline constexpr size_t kGcmTagSize = 16;

/// AES with PKCS#7 padding. The key has 16, 24 or 32 bytes; an empty `iv` stands for zeros.
std::string AesEncrypt(std::string_view plain, std::string_view key, CipherMode mode,
                       std::string_view iv = {});
/// Throws when the length or the padding is wrong, which is what a wrong key usually looks like.
std::string AesDecrypt(std::string_view cipher, std::string_view key, CipherMode mode,
                       std::string_view iv = {});

/// Returns the cipher text followed by the tag. The nonce has 12 bytes.
std::string AesGcmEncrypt(std::string_view plain, std::string_view key, std::string_view nonce);
/// Throws unless the tag verifies.
std::string AesGcmDecrypt(std::string_view cipherAndTag, std::string_view key, std::string_view nonce);

/// Single DES in CBC mode with PKCS#7 padding. Key and `iv` have 8 bytes.
std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string DesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

} // namespace Crypto
} // namespace quorin
