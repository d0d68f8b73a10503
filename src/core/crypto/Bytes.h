#pragma once

#include "core/crypto/Encoding.h"

#include <utility>

/// The casts between our strings and OpenSSL's buffers. Private to this folder.
namespace quorin::Crypto {

inline const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

inline unsigned char* BufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

inline int SizeOf(std::string_view text) {
    // Half the range leaves room for padding and for the growth of Base64.
    if (!std::in_range<int>(text.size() * 2)) {
        throw Error("The input is too large");
    }
    return static_cast<int>(text.size());
}

} // namespace quorin::Crypto
