#pragma once

#include "core/crypto/Cipher.h"

/// Seals short texts for the real-name service: Base64 of nonce, cipher text and tag, under a key
/// written in hexadecimal. Both operations throw `Crypto::Error`.
namespace quorin::AesGcm {

inline constexpr size_t NONCE_LEN = 12;
inline constexpr size_t TAG_LEN = Crypto::kGcmTagSize;

std::string Encrypt(std::string_view plainText, std::string_view secretKey);
std::string Decrypt(std::string_view cipherText, std::string_view secretKey);

} // namespace quorin::AesGcm
