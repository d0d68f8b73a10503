#include "core/crypto/AesGcm.h"

#include "core/crypto/Digest.h"

namespace quorin::AesGcm {

std::string Encrypt(std::string_view plainText, std::string_view secretKey) {
    const std::string nonce = Crypto::RandomBytes(NONCE_LEN);
    return Crypto::ToBase64(nonce + Crypto::AesGcmEncrypt(plainText, Crypto::FromHex(secretKey), nonce));
}

std::string Decrypt(std::string_view cipherText, std::string_view secretKey) {
    const std::string message = Crypto::FromBase64(cipherText);
    if (message.size() < NONCE_LEN + TAG_LEN) {
        throw Crypto::Error("The message is too short");
    }
    return Crypto::AesGcmDecrypt(message.substr(NONCE_LEN), Crypto::FromHex(secretKey),
                                 message.substr(0, NONCE_LEN));
}

} // namespace quorin::AesGcm
