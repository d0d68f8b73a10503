#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Reads the replies of the time sources. Each reader gives Unix seconds, or 0 for anything else.
namespace quorin::TimeReplies {

/// {"data": {"t": time}}
int64_t Taobao_Parse(std::string_view text);
/// <root><t>time</t></root>
int64_t QQVideo_Parse(std::string_view text);
/// {"currentTime": time}
int64_t Suning_Parse(std::string_view text);
/// {"time": time}, from our own service.
int64_t Morvane_Parse(std::string_view text);
/// The bare number.
int64_t Akamai_Parse(std::string_view text);
int64_t Google_Parse(std::string_view text);

/// The datagram that asks an NTP server for the time.
std::string NtpRequest();
/// The transmit time of a server's reply, to the nearest second.
int64_t Ntp_Parse(std::string_view datagram);

} // namespace quorin::TimeReplies
