#include "core/crypto/Digest.h"

#include "core/crypto/Bytes.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace quorin::Crypto {
namespace {

std::string DigestWith(const EVP_MD* algorithm, std::string_view bytes) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), BufferOf(digest), &size, algorithm, nullptr) != 1) {
        throw Error("The digest is not available");
    }
    digest.resize(size);
    return digest;
}

} // namespace

std::string Md5(std::string_view bytes) {
    return DigestWith(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return DigestWith(EVP_sha256(), bytes);
}

std::string Sha512(std::string_view bytes) {
    return DigestWith(EVP_sha512(), bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    if (!HMAC(EVP_sha256(), key.empty() ? "" : key.data(), SizeOf(key), BytesOf(bytes), bytes.size(),
              BufferOf(digest), &size)) {
        throw Error("The digest is not available");
    }
    digest.resize(size);
    return digest;
}

bool SecureEquals(std::string_view left, std::string_view right) {
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(BufferOf(bytes), SizeOf(bytes)) != 1) {
        throw Error("The secure generator failed");
    }
    return bytes;
}

} // namespace quorin::Crypto
