/*
 * Builds service addresses from the "hosts." settings. ServiceUrl falls back to a host under
 * kStandInDomain when ConfiguredHost gives an empty string.
 */
#include "core/net/ServiceUrl.h"

#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/data/Settings.h"

namespace quorin {

std::string ConfiguredHost(std::string_view service) {
    return App::Get<Settings>().Get<std::string>(Format("hosts.{0}", service));
}

std::string ServiceUrl(std::string_view service, std::string_view path) {
    std::string host = ConfiguredHost(service);
    if (host.empty()) {
        host = Format("https://{0}{1}", service, kStandInDomain);
    } else if (host.ends_with('/')) {
        host.pop_back();
    }
    return host.append(path);
}

} // namespace quorin
