/*
 * Compares digests, ciphers and Base64 with known results, then feeds them bad keys and damaged
 * messages, which must throw. Keys, blocks and digests are raw bytes in strings; hex and Base64
 * appear at the edges.
 */
#include "core/crypto/AesGcm.h"
#include "core/crypto/Digest.h"

#include <gtest/gtest.h>

namespace quorin::Crypto {
namespace {

TEST(CryptoTest, MatchesThePublishedVectors) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    // For the longer results the first eight bytes are compared.
    EXPECT_TRUE(ToHex(Sha256("abc")).starts_with("ba7816bf8f01cfea"));
    EXPECT_TRUE(ToHex(Sha512("abc")).starts_with("ddaf35a193617aba"));
    EXPECT_TRUE(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")).starts_with("5bdcc146bf60754e"));

    const std::string key = FromHex("2B7E151628AED2A6ABF7158809CF4F3C");
    const std::string block = FromHex("6bc1bee22e409f96e93d7e117393172a");
    const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
    EXPECT_TRUE(ToHex(AesEncrypt(block, key, CipherMode::ECB)).starts_with("3ad77bb40d7a3660"));
    EXPECT_TRUE(ToHex(AesEncrypt(block, key, CipherMode::CBC, iv)).starts_with("7649abac8119b246"));
    // With no plain text the output is the 16-byte tag alone, 32 hex digits.
    EXPECT_EQ(ToHex(AesGcmEncrypt("", std::string(16, '\0'), std::string(12, '\0'))),
              "58e2fccefa7e3061367f1d57a4e7455a");
    EXPECT_TRUE(ToHex(DesEncrypt("Now is t", FromHex("0123456789abcdef"), FromHex("1234567890abcdef")))
                    .starts_with("e5c7cdde872bf27c"));
}

TEST(CryptoTest, Base64RoundTripsAndRefusesMalformedText) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        // A trailing line break is accepted.
        EXPECT_EQ(FromBase64(std::string(text) + "\r\n"), bytes);
    }
    // Only the first text has a length that is not a multiple of four (the Chinese one is 3 + 3 +
    // 2 bytes), so the others must be refused for their characters or their padding.
    for (const char* text : {"Zg=", "Z===", "Zg==Zg==", "Zm9v----", "{\"a\"", "网吧aa"})
        EXPECT_THROW(FromBase64(text), Error) << text;
}

TEST(CryptoTest, RefusesBadKeysAndCutMessages) {
    const std::string key(16, 'k');
    const std::string cipher = AesEncrypt("a saved cafe", key, CipherMode::CBC);
    EXPECT_EQ(AesDecrypt(cipher, key, CipherMode::CBC), "a saved cafe");
    // One byte less leaves a length that is no multiple of the 16-byte block.
    EXPECT_THROW(AesDecrypt(cipher.substr(1), key, CipherMode::CBC), Error);
    EXPECT_THROW(AesDecrypt("", key, CipherMode::CBC), Error);
    EXPECT_THROW(AesEncrypt("x", "short", CipherMode::ECB), Error);
}

TEST(CryptoTest, ASealedTextIsFreshEachTimeAndShowsAnyTampering) {
    const std::string key(32, 'a');
    const std::string message = AesGcm::Encrypt("张三", key);
    // The same text and key give a different message each time, so messages cannot be compared to
    // find equal texts.
    EXPECT_NE(AesGcm::Encrypt("张三", key), message);
    EXPECT_EQ(AesGcm::Decrypt(message, key), "张三");
    EXPECT_EQ(AesGcm::Decrypt(AesGcm::Encrypt("", key), key), "");

    const std::string bytes = FromBase64(message);
    // Flips one bit in each byte in turn and also cuts the message to each shorter length, down to
    // empty. Working on the decoded bytes keeps the Base64 valid, so it is the decryption that has
    // to object.
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::string altered = bytes;
        altered[i] ^= 1;
        EXPECT_THROW(AesGcm::Decrypt(ToBase64(altered), key), Error);
        EXPECT_THROW(AesGcm::Decrypt(ToBase64(bytes.substr(0, i)), key), Error);
    }
}

} // namespace
} // namespace quorin::Crypto
