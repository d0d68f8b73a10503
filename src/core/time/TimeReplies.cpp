#include "core/time/TimeReplies.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>

namespace quorin::TimeReplies {
namespace {

constexpr size_t kNtpPacketSize = 48;
constexpr char kNtpVersion3Client = 0x1B;
constexpr int kNtpModeMask = 0x07;
constexpr int kNtpServerMode = 4;
constexpr size_t kNtpStratumOffset = 1;
constexpr size_t kNtpTransmitOffset = 40;
constexpr int64_t kSecondsFrom1900To1970 = 2'208'988'800;
/// NTP counts seconds in 32 bits, which wrap on 2036-02-07. A count with its top bit clear is taken to be
/// in the era after that, so the reader serves from 1968 to 2104.
constexpr uint64_t kNtpEraTopBit = 0x8000'0000;
constexpr int64_t kSecondsInNtpEra = int64_t{1} << 32;

/// The first ten digits are the seconds, also when a source counts milliseconds.
int64_t LeadingSeconds(std::string_view text) {
    constexpr size_t kDigits = 10;
    if (text.size() < kDigits) {
        return 0;
    }
    int64_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + kDigits, seconds);
    return error == std::errc() && end == text.data() + kDigits ? std::max<int64_t>(seconds, 0) : 0;
}

int64_t SecondsInJson(std::string_view text, std::initializer_list<const char*> path) {
    const auto document = nlohmann::json::parse(text, nullptr, false);
    const nlohmann::json* value = &document;
    for (const char* key : path) {
        if (!value->contains(key)) {
            return 0;
        }
        value = &value->at(key);
    }
    if (value->is_string()) {
        return LeadingSeconds(value->get_ref<const std::string&>());
    }
    return value->is_number() ? LeadingSeconds(value->dump()) : 0;
}

uint64_t BigEndian32(std::string_view bytes, size_t offset) {
    uint64_t value = 0;
    for (const char byte : bytes.substr(offset, 4)) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

} // namespace

int64_t Taobao_Parse(std::string_view text) {
    return SecondsInJson(text, {"data", "t"});
}

int64_t QQVideo_Parse(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) {
        return 0;
    }
    return LeadingSeconds(document.child("root").child_value("t"));
}

int64_t Suning_Parse(std::string_view text) {
    return SecondsInJson(text, {"currentTime"});
}

int64_t Morvane_Parse(std::string_view text) {
    return SecondsInJson(text, {"time"});
}

int64_t Akamai_Parse(std::string_view text) {
    return LeadingSeconds(text);
}

int64_t Google_Parse(std::string_view text) {
    return LeadingSeconds(text);
}

std::string NtpRequest() {
    std::string datagram(kNtpPacketSize, '\0');
    datagram.front() = kNtpVersion3Client;
    return datagram;
}

int64_t Ntp_Parse(std::string_view datagram) {
    // Stratum 0 is how a server says "do not use me".
    if (datagram.size() < kNtpPacketSize || (datagram.front() & kNtpModeMask) != kNtpServerMode ||
        datagram[kNtpStratumOffset] == 0) {
        return 0;
    }
    const uint64_t count = BigEndian32(datagram, kNtpTransmitOffset);
    const uint64_t fraction = BigEndian32(datagram, kNtpTransmitOffset + 4);
    // A transmit time of zero is a server that has no time to give.
    if (count == 0 && fraction == 0) {
        return 0;
    }
    const int64_t era = (count & kNtpEraTopBit) != 0 ? 0 : kSecondsInNtpEra;
    const int64_t seconds = static_cast<int64_t>(count) + era - kSecondsFrom1900To1970;
    if (seconds <= 0) {
        return 0;
    }
    const uint64_t milliseconds = fraction * 1000 >> 32;
    const bool roundsUp = milliseconds > 500 || (milliseconds == 500 && seconds % 2 == 1);
    return seconds + (roundsUp ? 1 : 0);
}

} // namespace quorin::TimeReplies
