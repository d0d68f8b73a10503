#pragma once

#include "core/crypto/Cipher.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorin {

/// The cipher of the save files: AES-128 with a zero vector, as Base64. It keeps a text editor out of the
/// saves and is no secret from anyone who has the game. Safe on any thread.
namespace SecretHelper {

/// The setting "save.key". Saves written with one key cannot be read with another.
std::string dataKey();

// These four never throw: a failure is logged and gives the empty text. A key is cut or filled with zeros
// to 16 bytes.
std::string AESEncrypt(std::string_view text, CipherMode mode = CipherMode::CBC);
std::string AESEncrypt(std::string_view text, std::string_view secret, CipherMode mode);
std::string AESDecrypt(std::string_view text, CipherMode mode = CipherMode::CBC);
std::string AESDecrypt(std::string_view text, std::string_view secret, CipherMode mode);

/// `resultText` if it deciphers to `orignText`; otherwise the empty text and `OnDataVerifyFailed`.
/// Main thread only.
std::string AESEncryptVerify(std::string_view orignText, std::string_view resultText,
                             std::string_view secret);

// The rest throw on bad input.

/// With the save key taken whole. An empty text gives nothing.
std::optional<std::string> AesEncrypt_ECB(std::string_view text);
std::optional<std::string> AesDecrypt_ECB(std::string_view text);
/// One line of text; key and `iv` have 8 characters.
std::string DesEncode(std::string_view plain, std::string_view key, std::string_view iv);
std::string DesDecode(std::string_view cipher, std::string_view key, std::string_view iv);
std::string Base64Encode(std::string_view source);
std::string Base64Decode(std::string_view source);
/// The digest as Base64.
std::string SHA256Encrypt(std::string_view text);
std::string SHA512Encrypt(std::string_view text);

} // namespace SecretHelper

} // namespace quorin
