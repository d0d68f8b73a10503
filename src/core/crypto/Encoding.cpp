/*
 * Turns raw bytes into Base64 or hexadecimal text and back. The decoders throw `Error` on
 * malformed text rather than return part of a result. Base64 goes through OpenSSL's block
 * functions, with a buffer sized beforehand and trimmed afterwards, while hexadecimal is handled
 * digit by digit.
 */
#include "core/crypto/Encoding.h"

#include "core/crypto/Bytes.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>

namespace quorin::Crypto {

std::string ToBase64(std::string_view bytes) {
    // One more for the terminator that OpenSSL writes.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    // Five bytes need (5 + 2) / 3 * 4 = 8 characters, so the buffer holds 9. The returned count of
    // 8 leaves out the terminator, and the resize drops it.
    text.resize(static_cast<size_t>(EVP_EncodeBlock(BufferOf(text), BytesOf(bytes), SizeOf(bytes))));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL reads "=" as a zero digit wherever it stands, and "-" as the end of the text.
    const size_t paddingStart = std::min(digits.find('='), digits.size());
    const size_t padding = digits.size() - paddingStart;
    const bool wellFormed = digits.size() % 4 == 0 && padding <= 2 &&
                            digits.find_first_not_of('=', paddingStart) == std::string::npos;
    std::string bytes(digits.size() / 4 * 3, '\0');
    // OpenSSL counts three bytes for every four digits, padding included, so any other count means
    // a bad digit or an early end.
    if (!wellFormed || EVP_DecodeBlock(BufferOf(bytes), BytesOf(digits), SizeOf(digits)) != SizeOf(bytes)) {
        throw Error("The text is not valid Base64");
    }
    // "TQ==" decodes to 3 bytes with a padding of 2, which leaves the single byte "M".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // A plain `char` may be negative and would index outside the digits. As unsigned, 171
        // gives 10 and 11, hence "ab".
        const auto byte = static_cast<unsigned char>(c);
        text += kDigits[byte / 16];
        text += kDigits[byte % 16];
    }
    return text;
}

std::string FromHex(std::string_view text) {
    if (text.size() % 2 != 0) {
        throw Error("Hexadecimal text has an odd length");
    }
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = OPENSSL_hexchar2int(BytesOf(text)[i]);
        const int low = OPENSSL_hexchar2int(BytesOf(text)[i + 1]);
        if (high < 0 || low < 0) {
            throw Error("The text is not hexadecimal");
        }
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

} // namespace quorin::Crypto
