#include "config/schema/WireReader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace quorin {

namespace {

/// As deep as the schema's parse lets messages and groups nest.
constexpr int kMostDepth = 100;
constexpr int kMostVarintBytes = 10;
/// A tag or a length takes five bytes at most.
constexpr int kMostShortVarintBytes = 5;

[[noreturn]] void Damaged() {
    throw std::runtime_error("the encoded table is damaged");
}

std::uint64_t ReadVarint(const char*& at, const char* end) {
    std::uint64_t value = 0;
    for (int byte = 0; byte < kMostVarintBytes && at != end; ++byte) {
        const auto bits = static_cast<unsigned char>(*at++);
        value |= static_cast<std::uint64_t>(bits & 0x7FU) << (7 * byte);
        if ((bits & 0x80U) == 0)
            return value;
    }
    Damaged();
}

/// A tag as the schema's parse reads one: five bytes at most, of which the bits past 32 are dropped.
std::uint32_t ReadTagBits(const char*& at, const char* end) {
    std::uint32_t value = 0;
    for (int byte = 0; byte < kMostShortVarintBytes && at != end; ++byte) {
        const auto bits = static_cast<unsigned char>(*at++);
        value |= static_cast<std::uint32_t>(bits & 0x7FU) << (7 * byte);
        if ((bits & 0x80U) == 0)
            return value;
    }
    Damaged();
}

/// The length of a field's bytes, which must lie within the rest: five bytes at most, under 2 GiB.
std::uint64_t ReadLength(const char*& at, const char* end) {
    std::uint64_t value = 0;
    for (int byte = 0; byte < kMostShortVarintBytes && at != end; ++byte) {
        const auto bits = static_cast<unsigned char>(*at++);
        if (byte == kMostShortVarintBytes - 1 && bits >= 8)
            Damaged();
        value |= static_cast<std::uint64_t>(bits & 0x7FU) << (7 * byte);
        if ((bits & 0x80U) == 0) {
            if (value > static_cast<std::uint64_t>(end - at))
                Damaged();
            return value;
        }
    }
    Damaged();
}

template <class Number>
Number ReadLittleEndian(const char*& at, const char* end) {
    if (end - at < static_cast<std::ptrdiff_t>(sizeof(Number)))
        Damaged();
    Number value = 0;
    for (std::size_t byte = 0; byte < sizeof(Number); ++byte)
        value |= static_cast<Number>(static_cast<unsigned char>(at[byte])) << (8 * byte);
    at += sizeof(Number);
    return value;
}

/// Well-formed UTF-8: no overlong form, no surrogate, nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080U;
    const auto* at = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = at + text.size();
    while (at != end) {
        const unsigned char lead = *at;
        if (lead < 0x80U) {
            // Ids and English are plain characters, eight at a time.
            for (std::uint64_t eight = 0; end - at >= 8; at += 8) {
                std::memcpy(&eight, at, sizeof eight);
                if ((eight & kHighBits) != 0)
                    break;
            }
            while (at != end && *at < 0x80U)
                ++at;
            continue;
        }
        int more = 0;
        unsigned char least = 0x80U;
        unsigned char most = 0xBFU;
        if (lead >= 0xC2U && lead <= 0xDFU) {
            more = 1;
        } else if (lead >= 0xE0U && lead <= 0xEFU) {
            more = 2;
            least = lead == 0xE0U ? 0xA0U : least;
            most = lead == 0xEDU ? 0x9FU : most;
        } else if (lead >= 0xF0U && lead <= 0xF4U) {
            more = 3;
            least = lead == 0xF0U ? 0x90U : least;
            most = lead == 0xF4U ? 0x8FU : most;
        } else {
            return false;
        }
        if (end - at <= more || at[1] < least || at[1] > most)
            return false;
        for (int next = 2; next <= more; ++next)
            if ((at[next] & 0xC0U) != 0x80U)
                return false;
        at += more + 1;
    }
    return true;
}

std::string ReadText(std::string_view bytes) {
    if (!IsUtf8(bytes))
        Damaged();
    return std::string(bytes);
}

/// Past the end of a group whose start has been read, as its field is one that no row reads.
void SkipGroup(const char*& at, const char* end, std::uint32_t number, int depth);

/// Past the value of a field of this tag.
void SkipValue(const char*& at, const char* end, std::uint64_t tag, int depth) {
    switch (tag & 7U) {
    case 0:
        ReadVarint(at, end);
        return;
    case 1:
        ReadLittleEndian<std::uint64_t>(at, end);
        return;
    case 2:
        at += ReadLength(at, end);
        return;
    case 3:
        SkipGroup(at, end, static_cast<std::uint32_t>(tag >> 3U), depth + 1);
        return;
    case 5:
        ReadLittleEndian<std::uint32_t>(at, end);
        return;
    default:
        Damaged();
    }
}

std::uint64_t ReadTag(const char*& at, const char* end) {
    const std::uint32_t tag = ReadTagBits(at, end);
    if ((tag >> 3U) == 0)
        Damaged();
    return tag;
}

void SkipGroup(const char*& at, const char* end, std::uint32_t number, int depth) {
    if (depth > kMostDepth)
        Damaged();
    while (at != end) {
        const std::uint64_t tag = ReadTag(at, end);
        if ((tag & 7U) == 4) {
            if ((tag >> 3U) != number)
                Damaged();
            return;
        }
        SkipValue(at, end, tag, depth);
    }
    Damaged();
}

} // namespace

WireReader::WireReader(std::string_view bytes) : WireReader(bytes, 0) {}

WireReader::WireReader(std::string_view bytes, int depth) : m_Depth(depth) {
    if (depth > kMostDepth)
        Damaged();
    // A field takes two bytes at the least; a row's fields are then held in one allocation.
    constexpr std::size_t kRowFields = 128;
    m_Entries.reserve(std::min(bytes.size() / 2, kRowFields));
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at != end) {
        const std::uint64_t tag = ReadTag(at, end);
        Entry entry{.number = static_cast<std::uint32_t>(tag >> 3U)};
        switch (tag & 7U) {
        case 0:
            entry.value = ReadVarint(at, end);
            break;
        case 1:
            entry.wireType = WireType::Fixed64;
            entry.value = ReadLittleEndian<std::uint64_t>(at, end);
            break;
        case 2:
            entry.wireType = WireType::Bytes;
            entry.value = ReadLength(at, end);
            entry.data = at;
            at += entry.value;
            break;
        case 5:
            entry.wireType = WireType::Fixed32;
            entry.value = ReadLittleEndian<std::uint32_t>(at, end);
            break;
        default:
            // A group, which no row reads, or an end that no group began.
            SkipValue(at, end, tag, depth);
            continue;
        }
        m_Entries.push_back(entry);
    }
    // Fields are written in the order of their numbers; the reads need them so, and keep each field's order.
    const auto byNumber = [](const Entry& a, const Entry& b) { return a.number < b.number; };
    if (!std::ranges::is_sorted(m_Entries, byNumber))
        std::ranges::stable_sort(m_Entries, byNumber);
}

std::pair<WireReader::Entries::const_iterator, WireReader::Entries::const_iterator>
WireReader::Find(int field) const {
    const auto number = static_cast<std::uint32_t>(field);
    const auto first = std::ranges::lower_bound(m_Entries, number, {}, &Entry::number);
    return {first, std::find_if(first, m_Entries.end(), [&](const Entry& e) { return e.number != number; })};
}

const WireReader::Entry* WireReader::Last(int field, WireType wireType) const {
    const auto [first, last] = Find(field);
    for (auto entry = last; entry != first;)
        if ((--entry)->wireType == wireType)
            return &*entry;
    return nullptr;
}

void WireReader::Read(int field, std::string& value) const {
    // The last text wins, but the parse refuses a broken one anywhere.
    const auto [first, last] = Find(field);
    const Entry* text = nullptr;
    for (auto entry = first; entry != last; ++entry)
        if (entry->wireType == WireType::Bytes) {
            if (text && !IsUtf8(text->Bytes()))
                Damaged();
            text = &*entry;
        }
    value = text ? ReadText(text->Bytes()) : std::string();
}

void WireReader::Read(int field, int& value) const {
    // The low 32 bits, as a negative number is written in all 64.
    const Entry* entry = Last(field, WireType::Varint);
    value = entry ? static_cast<int>(static_cast<std::uint32_t>(entry->value)) : 0;
}

void WireReader::Read(int field, std::int64_t& value) const {
    const Entry* entry = Last(field, WireType::Varint);
    value = entry ? static_cast<std::int64_t>(entry->value) : 0;
}

void WireReader::Read(int field, float& value) const {
    const Entry* entry = Last(field, WireType::Fixed32);
    value = entry ? std::bit_cast<float>(static_cast<std::uint32_t>(entry->value)) : 0.0F;
}

void WireReader::Read(int field, std::vector<std::string>& values) const {
    values.clear();
    const auto [first, last] = Find(field);
    for (auto entry = first; entry != last; ++entry)
        if (entry->wireType == WireType::Bytes)
            values.push_back(ReadText(entry->Bytes()));
}

void WireReader::Read(int field, std::vector<int>& values) const {
    values.clear();
    const auto [first, last] = Find(field);
    for (auto entry = first; entry != last; ++entry) {
        if (entry->wireType == WireType::Varint) {
            values.push_back(static_cast<int>(static_cast<std::uint32_t>(entry->value)));
        } else if (entry->wireType == WireType::Bytes) {
            // Packed: one number after another.
            const std::string_view packed = entry->Bytes();
            for (const char *at = packed.data(), *end = at + packed.size(); at != end;)
                values.push_back(static_cast<int>(static_cast<std::uint32_t>(ReadVarint(at, end))));
        }
    }
}

} // namespace quorin
