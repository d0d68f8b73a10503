/*
 * Undoes the layers of a saved file in turn: the leading mark, Base64, AES in CBC mode and JSON,
 * whose root must be a map.
 */
#include "support/SaveFiles.h"

#include "core/crypto/Cipher.h"
#include "core/crypto/Encoding.h"
#include "core/io/FileUtil.h"
#include "core/io/JsonUtil.h"

namespace quorin {

std::optional<Value> ReadSavedRecord(const std::filesystem::path& file) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    constexpr std::string_view kDefaultKey = "QuorinNightShift";
    // An unreadable file becomes empty and fails the mark test.
    const std::string bytes = FileUtil::ReadFileByPathToByte(file.string()).value_or("");
    if (!bytes.starts_with(kMark))
        return std::nullopt;
    // An exception from decoding or decrypting means no record.
    try {
        const std::string json =
            Crypto::AesDecrypt(Crypto::FromBase64(bytes.substr(kMark.size())), kDefaultKey, CipherMode::CBC);
        std::optional<Value> record = JsonUtil::TryParse(json);
        return record && record->IsMap() ? record : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace quorin
