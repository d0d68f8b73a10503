/*
 * Turns the configured host names into the lists that the HTTP and NTP clients work through. The
 * device's language picks the table, hosts without a setting are dropped, and each HTTP entry
 * carries the parser for its service's reply. The pause between rounds is worked out here for both
 * clients.
 */
#include "core/time/TimeSources.h"

#include "core/net/ServiceUrl.h"
#include "core/time/TimeReplies.h"
#include "core/tools/Tools.h"

#include <algorithm>
#include <array>
#include <span>

namespace quorin::TimeSources {
namespace {

// Ties a setting's name to the parser that fits the reply, so that a client needs no knowledge of
// the service it asks.
struct Service {
    std::string_view name;
    std::int64_t (*parse)(std::string_view text);
    /// Empty for an outside service, whose setting is its whole address.
    std::string_view path;
};

constexpr Service kShop{"time-shop", &TimeReplies::Taobao_Parse, ""};
constexpr Service kVideo{"time-video", &TimeReplies::QQVideo_Parse, ""};
constexpr Service kRetailer{"time-retailer", &TimeReplies::Suning_Parse, ""};
constexpr Service kCdn{"time-cdn", &TimeReplies::Akamai_Parse, ""};
constexpr Service kAppStore{"time-app-store", &TimeReplies::Google_Parse, ""};
constexpr Service kMainland{kMainlandService, &TimeReplies::Morvane_Parse, kOwnServicePath};
constexpr Service kOverseas{kOverseasService, &TimeReplies::Morvane_Parse, kOwnServicePath};

// The order matters: `HttpTimeClient` asks from left to right and stops at agreement, so the later
// entries may never be asked.
constexpr std::array kChineseServices = {kShop, kVideo, kRetailer, kMainland, kOverseas, kCdn};
constexpr std::array kOtherServices = {kAppStore, kCdn, kOverseas, kShop, kVideo, kRetailer, kMainland};

constexpr std::array ntpUrl_cn = {"ntp-mainland-1", "ntp-mainland-2", "ntp-system-1", "ntp-system-2",
                                  "ntp-cdn",        "ntp-national",   "ntp-pool",     "ntp-university"};
constexpr std::array ntpUrl_en = {"ntp-system-1",   "ntp-system-2", "ntp-cloud",      "ntp-cdn",
                                  "ntp-social",     "ntp-pool",     "ntp-university", "ntp-mainland-1",
                                  "ntp-mainland-2", "ntp-national"};

// The caller names `T`, because it cannot be deduced from arrays that still have to convert to
// spans. Spans also let the two tables differ in length, as 8 and 10 NTP names do.
template <class T>
std::span<const T> ForLanguage(std::span<const T> chinese, std::span<const T> other) {
    return Tools::IsChinese() ? chinese : other;
}

HttpSource Locate(const Service& service) {
    // An empty path selects the setting itself as the URL; otherwise the URL is built from the
    // service's name and path.
    return {service.path.empty() ? ConfiguredHost(service.name) : ServiceUrl(service.name, service.path),
            service.parse};
}

} // namespace

std::vector<HttpSource> Http() {
    std::vector<HttpSource> sources;
    for (const Service& service : ForLanguage<Service>(kChineseServices, kOtherServices)) {
        if (!ConfiguredHost(service.name).empty()) {
            sources.push_back(Locate(service));
        }
    }
    // The stand-ins repeat the device's clock, so they must never outvote a real source.
    if (sources.empty() && Ntp().empty()) {
        return {Locate(kMainland), Locate(kOverseas)};
    }
    return sources;
}

std::vector<std::string> Ntp() {
    std::vector<std::string> servers;
    for (const char* name : ForLanguage<const char*>(ntpUrl_cn, ntpUrl_en)) {
        if (std::string host = ConfiguredHost(name); !host.empty()) {
            servers.push_back(std::move(host));
        }
    }
    return servers;
}

std::chrono::seconds PauseBeforeRound(int round) {
    constexpr std::chrono::seconds kFirstPause{1};
    constexpr std::chrono::seconds kLongestPause{60};
    constexpr int kDoublings = 6;
    // Rounds 1, 2 and 6 give 1, 2 and 32 seconds; round 7 gives 64, cut to 60. The clamp keeps the
    // shift between 0 and 6, so a high round number cannot overflow it.
    return std::min(kFirstPause * (1 << std::clamp(round - 1, 0, kDoublings)), kLongestPause);
}

} // namespace quorin::TimeSources
