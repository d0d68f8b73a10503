#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// Ciphers, digests and their text encodings. Raw bytes travel in `std::string`. Everything here is
/// free of shared state and may run on any thread.
namespace quorin::Crypto {

/// Malformed input, a key of the wrong size, or a message that does not decipher.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Standard Base64 with padding, on one line.
std::string ToBase64(std::string_view bytes);
/// Skips white space, and throws on anything else that is not padded Base64.
std::string FromBase64(std::string_view text);

/// Two lower-case digits per byte.
std::string ToHex(std::string_view bytes);
/// Takes either letter case, and throws on anything else.
std::string FromHex(std::string_view text);

} // namespace quorin::Crypto
