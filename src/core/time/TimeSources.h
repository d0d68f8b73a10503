#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Who is asked for the time, in the order that suits the device's language. Each source is the setting
/// "hosts.NAME", and one without a host is left out. With no host at all, stand-ins answer for our own two.
namespace quorin::TimeSources {

inline constexpr std::string_view kMainlandService = "time-mainland";
inline constexpr std::string_view kOverseasService = "time-overseas";
inline constexpr std::string_view kOwnServicePath = "/time_json.php";

struct HttpSource {
    std::string url;
    std::int64_t (*parse)(std::string_view text);
};

std::vector<HttpSource> Http();
/// Each is a name or an address, optionally followed by ":PORT".
std::vector<std::string> Ntp();

/// How long a client waits before it asks all its sources again, after `round` rounds without an agreed
/// time: a second, doubling each round up to a minute, so that sources that are down are not flooded.
std::chrono::seconds PauseBeforeRound(int round);

} // namespace quorin::TimeSources
