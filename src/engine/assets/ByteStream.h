/*
 * Turns numbers and texts into one run of bytes and back. Nothing in the bytes tells the type of a
 * value, so a reader must ask for the same types in the same order as they were written. A text is
 * a 32-bit count followed by its bytes. Both kinds of read go through `Take`, which checks the
 * length and moves on.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace quorin {

static_assert(std::endian::native == std::endian::little, "Packed content is little-endian");

/// Appends numbers and texts in the form that `ByteReader` reads.
class ByteWriter {
public:
    template <class T>
        requires std::is_trivially_copyable_v<T>
    void Write(const T& value) {
        m_Bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }

    void WriteCount(std::size_t count) { Write(static_cast<std::uint32_t>(count)); }

    // "ab" takes six bytes: 2, 0, 0, 0 for the count, then the two letters.
    void WriteText(std::string_view text) {
        WriteCount(text.size());
        m_Bytes += text;
    }

    const std::string& GetBytes() const { return m_Bytes; }

private:
    std::string m_Bytes;
};

/// Reads from bytes that outlive it. Throws rather than read past their end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_Rest(bytes) {}

    template <class T>
        requires std::is_trivially_copyable_v<T>
    T Read() {
        T value;
        // Copied rather than cast, because a value that follows a text may lie at an address that
        // is not aligned for `T`.
        std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
        return value;
    }

    std::uint32_t ReadCount() { return Read<std::uint32_t>(); }
    std::string_view ReadText() { return Take(ReadCount()); }
    bool IsAtEnd() const { return m_Rest.empty(); }

private:
    std::string_view Take(std::size_t size) {
        if (size > m_Rest.size()) {
            throw std::runtime_error("Packed content ends too early");
        }
        const std::string_view taken = m_Rest.substr(0, size);
        m_Rest.remove_prefix(size);
        return taken;
    }

    std::string_view m_Rest;
};

} // namespace quorin
