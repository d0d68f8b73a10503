#pragma once

#include "core/io/JsonUtil.h"

/// The setting records of outside SDKs: JSON resources, mostly one per SDK and channel.
namespace quorin::SdkAsset {

std::optional<std::string> ReadText(const std::string& path);

template <class T>
std::optional<T> Load(const std::string& path) {
    const std::optional<std::string> json = ReadText(path);
    return json ? JsonUtil::FromJson<T>(*json, path) : std::nullopt;
}

/// "MSDK/PLATFORM/CHANNEL/NAME".
std::string ChannelPath(std::string_view assetName);

/// Tells whoever made the build, in a native alert, that it is set up wrongly.
void WarnBuilder(const std::string& message);

} // namespace quorin::SdkAsset
