#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// Copies the fields of an encoded message, by number, into the generated row structs, straight from its
/// bytes: nothing is parsed that a row does not read, and no message is built on the way. It reads what
/// `MessageReader` reads of the same bytes parsed by the schema, and refuses what that parse refuses (a
/// field cut short, a malformed number, a text that is not UTF-8) by throwing `std::runtime_error`, as
/// each field is read. A field whose encoding is not that of its kind is skipped, as an unknown one is.
class WireReader {
public:
    /// The bytes must outlive the reader and every row read from it.
    explicit WireReader(std::string_view bytes);

    void Read(int field, std::string& value) const;
    void Read(int field, int& value) const;
    void Read(int field, std::int64_t& value) const;
    void Read(int field, float& value) const;
    void Read(int field, std::vector<std::string>& values) const;
    void Read(int field, std::vector<int>& values) const;

    template <class Row>
    void Read(int field, std::vector<Row>& rows) const {
        rows.clear();
        const auto [first, last] = Find(field);
        rows.reserve(static_cast<std::size_t>(last - first));
        for (auto entry = first; entry != last; ++entry)
            if (entry->wireType == WireType::Bytes)
                rows.emplace_back().ReadFrom(WireReader(entry->Bytes(), m_Depth + 1));
    }

private:
    enum class WireType : std::uint8_t { Varint = 0, Fixed64 = 1, Bytes = 2, Fixed32 = 5 };

    /// One field as it stands in the bytes: a number's value, or where its bytes are.
    struct Entry {
        std::uint32_t number = 0;
        WireType wireType = WireType::Varint;
        std::uint64_t value = 0;
        const char* data = nullptr;

        std::string_view Bytes() const { return {data, static_cast<std::size_t>(value)}; }
    };
    using Entries = std::vector<Entry>;

    WireReader(std::string_view bytes, int depth);

    /// The entries of a field, in the order of the bytes.
    std::pair<Entries::const_iterator, Entries::const_iterator> Find(int field) const;
    /// The last entry of a field in this encoding, as the last of a single field wins.
    const Entry* Last(int field, WireType wireType) const;

    Entries m_Entries;
    int m_Depth = 0;
};

} // namespace quorin
