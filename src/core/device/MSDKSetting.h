#pragma once

#include <string>

#include "engine/data/Fields.h"

namespace quorin {

/// The channel of this build: the resource "MSDK/MSDKSetting", unless the setting "channel" names another.
struct MSDKSetting {
    /// Reads the resource on first use, and again with `reload`.
    static const MSDKSetting& Create(bool reload = false);

    FIELDS(channelName, defineSymbols, iosChannelName, iosDefineSymbols)

    std::string channelName;
    std::string defineSymbols;
    std::string iosChannelName = "IOS";
    std::string iosDefineSymbols;
};

} // namespace quorin
