#include "core/crypto/Cipher.h"

#include "core/crypto/Bytes.h"

#include <openssl/evp.h>

#include <memory>

namespace quorin::Crypto {
namespace {

enum class Direction { Decrypt = 0, Encrypt = 1 };

/// One pass of one cipher over one message.
class CipherPass {
public:
    CipherPass(const EVP_CIPHER* cipher, Direction direction, std::string_view key, std::string_view iv) {
        if (!cipher || SizeOf(key) != EVP_CIPHER_get_key_length(cipher)) {
            throw Error("The key has an invalid size");
        }
        const std::string zeros(static_cast<size_t>(EVP_CIPHER_get_iv_length(cipher)), '\0');
        if (iv.empty() || zeros.empty()) {
            iv = zeros;
        }
        Require(iv.size() == zeros.size(), "The initialisation vector has an invalid size");
        Require(m_Context && EVP_CipherInit_ex(m_Context.get(), cipher, nullptr, BytesOf(key), BytesOf(iv),
                                               static_cast<int>(direction)) == 1,
                "The cipher is not available");
    }

    std::string Run(std::string_view input) {
        std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
        int body = 0;
        int tail = 0;
        if (!input.empty()) {
            Require(EVP_CipherUpdate(m_Context.get(), BufferOf(output), &body, BytesOf(input),
                                     SizeOf(input)) == 1,
                    "The cipher failed");
        }
        Require(EVP_CipherFinal_ex(m_Context.get(), BufferOf(output) + body, &tail) == 1,
                "The message is damaged, or the key is wrong");
        output.resize(static_cast<size_t>(body + tail));
        return output;
    }

    std::string Tag() {
        std::string tag(kGcmTagSize, '\0');
        Require(EVP_CIPHER_CTX_ctrl(m_Context.get(), EVP_CTRL_GCM_GET_TAG, SizeOf(tag), tag.data()) == 1,
                "The cipher gave no tag");
        return tag;
    }

    void ExpectTag(std::string tag) {
        Require(EVP_CIPHER_CTX_ctrl(m_Context.get(), EVP_CTRL_GCM_SET_TAG, SizeOf(tag), tag.data()) == 1,
                "The cipher refused the tag");
    }

private:
    static void Require(bool condition, const char* complaint) {
        if (!condition) {
            throw Error(complaint);
        }
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> m_Context{EVP_CIPHER_CTX_new(),
                                                                              &EVP_CIPHER_CTX_free};
};

const EVP_CIPHER* AesFor(std::string_view key, std::string_view mode) {
    return EVP_get_cipherbyname(("aes-" + std::to_string(key.size() * 8) + "-" + std::string(mode)).c_str());
}

const EVP_CIPHER* AesFor(std::string_view key, CipherMode mode) {
    return AesFor(key, mode == CipherMode::CBC ? "cbc" : "ecb");
}

/// Triple DES under three equal keys is single DES, and needs no legacy provider.
std::string RunDes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    const std::string tripled = std::string(key).append(key).append(key);
    return CipherPass(EVP_des_ede3_cbc(), direction, tripled, iv).Run(input);
}

} // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, CipherMode mode, std::string_view iv) {
    return CipherPass(AesFor(key, mode), Direction::Encrypt, key, iv).Run(plain);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, CipherMode mode, std::string_view iv) {
    return CipherPass(AesFor(key, mode), Direction::Decrypt, key, iv).Run(cipher);
}

std::string AesGcmEncrypt(std::string_view plain, std::string_view key, std::string_view nonce) {
    CipherPass pass(AesFor(key, "gcm"), Direction::Encrypt, key, nonce);
    const std::string cipher = pass.Run(plain);
    return cipher + pass.Tag();
}

std::string AesGcmDecrypt(std::string_view cipherAndTag, std::string_view key, std::string_view nonce) {
    if (cipherAndTag.size() < kGcmTagSize) {
        throw Error("The message is too short");
    }
    const size_t cipherSize = cipherAndTag.size() - kGcmTagSize;
    CipherPass pass(AesFor(key, "gcm"), Direction::Decrypt, key, nonce);
    pass.ExpectTag(std::string(cipherAndTag.substr(cipherSize)));
    return pass.Run(cipherAndTag.substr(0, cipherSize));
}

std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunDes(Direction::Encrypt, plain, key, iv);
}

std::string DesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunDes(Direction::Decrypt, cipher, key, iv);
}

} // namespace quorin::Crypto
