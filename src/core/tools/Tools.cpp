/*
 * Thin, stateless helpers that parse numbers and colours and turn digests and cipher output into
 * hexadecimal or Base64 text. Unusable numbers and colours give a fallback value, while an
 * unreadable file throws.
 */
#include "core/tools/Tools.h"

#include "core/crypto/Digest.h"
#include "core/io/FileUtil.h"
#include "core/text/Conversions.h"
#include "engine/base/Log.h"

namespace quorin::Tools {

std::string RandomString(int size, bool lowerCase) {
    constexpr int kLetterCount = 26;
    std::string text;
    for (int i = 0; i < size; ++i) {
        // Relies on `Range` leaving out its upper bound: an offset of 26 would give '{' or '['.
        text += static_cast<char>((lowerCase ? 'a' : 'A') + App::Get<Random>().Range(0, kLetterCount));
    }
    return text;
}

int Str2Int(std::string_view text) {
    const std::int64_t number = ToLong(text);
    // A number beyond the range of int becomes 0 instead of wrapping: "3000000000" fits the 64-bit
    // value but not an int.
    return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

Color GetColorHex(std::string_view strHexColor) {
    return Color::Parse(strHexColor).value_or(Color{0, 0, 0, 0});
}

Color GetColorFloat(float r, float g, float b, float a) {
    return {r, g, b, a};
}

Color GetColor255(int r, int g, int b, int a) {
    // Nothing is clamped: 51 becomes 0.2 and 510 becomes 2.
    const auto unit = [](int channel) { return static_cast<float>(channel) / 255; };
    return {unit(r), unit(g), unit(b), unit(a)};
}

std::string md5(std::string_view source) {
    if (source.empty()) {
        LogWarning("需要 MD5 的字符串为空");
        return {};
    }
    return Crypto::ToHex(Crypto::Md5(source));
}

std::string md5file(const std::string& file) {
    const std::optional<std::string> bytes = FileUtil::ReadFileByPathToByte(file);
    if (!bytes) {
        throw std::runtime_error("md5file() fail, error:cannot read " + file);
    }
    // A file read as zero bytes is still hashed, whereas `md5` answers an empty text with an empty
    // text.
    return Crypto::ToHex(Crypto::Md5(*bytes));
}

std::string Base64Encode(std::string_view message) {
    return Crypto::ToBase64(message);
}

std::string Base64Decode(std::string_view message) {
    return Crypto::FromBase64(message);
}

std::string AesEncrypt(std::string_view text, std::string_view key, CipherMode mode) {
    return text.empty() || key.empty() ? "" : Crypto::ToBase64(Crypto::AesEncrypt(text, key, mode));
}

std::string AesDecrypt(std::string_view text, std::string_view key, CipherMode mode) {
    // Undoes `AesEncrypt` in reverse order, Base64 first, so it needs the same key and mode.
    return text.empty() ? "" : Crypto::AesDecrypt(Crypto::FromBase64(text), key, mode);
}

} // namespace quorin::Tools
