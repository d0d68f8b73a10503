#pragma once

#include <string>
#include <string_view>

namespace quorin {

/// Addresses below this domain never leave the process: a stand-in answers them.
inline constexpr std::string_view kStandInDomain = ".standin.invalid";

/// The setting "hosts.SERVICE", such as "https://time.example.com"; empty when there is none.
std::string ConfiguredHost(std::string_view service);

/// The address of `path` on one of our services: at its configured host, or else at its stand-in.
std::string ServiceUrl(std::string_view service, std::string_view path);

} // namespace quorin
