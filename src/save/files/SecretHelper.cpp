/*
 * Turns text into Base64 cipher text and back on top of the `Crypto` primitives. The AES calls
 * without a secret fetch the save key and hand over to those with one, which fit it to the key
 * size and turn a `Crypto::Error` into a log line and an empty text. The ECB, DES, Base64 and
 * digest functions let such errors through to the caller. Nothing is kept between calls.
 */
#include "save/files/SecretHelper.h"

#include "core/crypto/Digest.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "engine/base/App.h"
#include "engine/base/Log.h"
#include "engine/data/Settings.h"

#include <stdexcept>

namespace quorin {

namespace {

std::string ToAesKey(std::string_view secret) {
    constexpr std::size_t kKeySize = 16;
    // Secrets that agree in their first 16 bytes give the same key. Of 20 bytes the last 4 are
    // dropped, while 5 bytes gain 11 zeros.
    std::string key(secret);
    key.resize(kKeySize);
    return key;
}

std::string_view RequireSource(std::string_view source) {
    if (source.empty())
        throw std::invalid_argument("source is not valid");
    return source;
}

} // namespace

std::string SecretHelper::dataKey() {
    return App::Get<Settings>().Get<std::string>("save.key");
}

std::string SecretHelper::AESEncrypt(std::string_view text, CipherMode mode) {
    return AESEncrypt(text, dataKey(), mode);
}

std::string SecretHelper::AESEncrypt(std::string_view text, std::string_view secret, CipherMode mode) {
    try {
        return Crypto::ToBase64(Crypto::AesEncrypt(text, ToAesKey(secret), mode));
    } catch (const Crypto::Error&) {
        LogInfo("==存档加密错误!");
        return {};
    }
}

std::string SecretHelper::AESDecrypt(std::string_view text, CipherMode mode) {
    return AESDecrypt(text, dataKey(), mode);
}

// An empty result can mean a failure or a cipher text made from an empty text; the log line tells
// them apart.
std::string SecretHelper::AESDecrypt(std::string_view text, std::string_view secret, CipherMode mode) {
    try {
        return Crypto::AesDecrypt(Crypto::FromBase64(text), ToAesKey(secret), mode);
    } catch (const Crypto::Error&) {
        LogInfo("==存档解密失败!");
        return {};
    }
}

std::string SecretHelper::AESEncryptVerify(std::string_view orignText, std::string_view resultText,
                                           std::string_view secret) {
    // The mode is fixed, so `resultText` has to come from CBC with the same secret.
    if (AESDecrypt(resultText, secret, CipherMode::CBC) == orignText)
        return std::string(resultText);
    MEventCentre::Broadcast(MEventType::OnDataVerifyFailed, OnDataVerifyFailedArgs{});
    return {};
}

std::optional<std::string> SecretHelper::AesEncrypt_ECB(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    return Crypto::ToBase64(Crypto::AesEncrypt(text, dataKey(), CipherMode::ECB));
}

std::optional<std::string> SecretHelper::AesDecrypt_ECB(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    return Crypto::AesDecrypt(Crypto::FromBase64(text), dataKey(), CipherMode::ECB);
}

std::string SecretHelper::DesEncode(std::string_view plain, std::string_view key, std::string_view iv) {
    // The added line end marks where the text stops: "ab" is enciphered as "ab\n", and `DesDecode`
    // cuts it there. A text with a line break of its own comes back only up to that break.
    return Crypto::ToBase64(Crypto::DesEncrypt(std::string(plain) + '\n', key, iv));
}

std::string SecretHelper::DesDecode(std::string_view cipher, std::string_view key, std::string_view iv) {
    const std::string plain = Crypto::DesDecrypt(Crypto::FromBase64(cipher), key, iv);
    // Without a line break the search gives `npos`, and `substr` then keeps the whole text.
    return plain.substr(0, plain.find_first_of("\r\n"));
}

std::string SecretHelper::Base64Encode(std::string_view source) {
    return Crypto::ToBase64(RequireSource(source));
}

std::string SecretHelper::Base64Decode(std::string_view source) {
    return Crypto::FromBase64(RequireSource(source));
}

std::string SecretHelper::SHA256Encrypt(std::string_view text) {
    return Crypto::ToBase64(Crypto::Sha256(text));
}

std::string SecretHelper::SHA512Encrypt(std::string_view text) {
    return Crypto::ToBase64(Crypto::Sha512(text));
}

} // namespace quorin
