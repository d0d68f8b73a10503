/*
 * Turns the "abmd5" list into a map from bundle name to file name, which GetAbPath uses to find a
 * shipped file.
 */
#include "core/assets/system/AssetConfig.h"

#include "core/assets/AssetBundleUtility.h"
#include "engine/assets/Assets.h"
#include "engine/base/Clock.h"

#include <sstream>

namespace quorin {

void AssetConfig::Parse() {
    constexpr std::size_t kMd5Length = 32;
    ABNameMap.emplace();
    std::istringstream entries(App::Get<Assets>().ReadResource("abmd5").value_or(""));
    for (std::string entry; std::getline(entries >> std::ws, entry, ',');) {
        // Splits at the last underscore, so names may contain some: "ui_main_" plus 32 digits has
        // size 40 and split 7, and 33 passes the check. "ui_abc" gives 4 and is skipped.
        const std::size_t split = entry.rfind('_');
        if (split == std::string::npos || entry.size() - split <= kMd5Length)
            continue;
        const std::string name = entry.substr(0, split);
        (*ABNameMap)[name] = {name, entry.substr(split + 1, kMd5Length), entry};
    }
}

const AssetConfig::ABConfig* AssetConfig::GetAbConfig(const std::string& name) {
    // An unlisted name is added to the map, so the returned pointer has an entry to refer to. It
    // stays valid until the next Parse replaces the map.
    return ABNameMap ? &ABNameMap->try_emplace(name, ABConfig{name, "", name}).first->second : nullptr;
}

std::string AssetUtility::GetPlatformName() {
    return AssetBundleUtility::GetPlatformName();
}

std::string AssetUtility::GetAbPath(const std::string& fileName) {
    const AssetConfig::ABConfig* config =
        fileName.empty() ? nullptr : AssetConfig::Instance().GetAbConfig(fileName);
    return AssetBundleUtility::GetAbPath(config ? config->RealName : fileName);
}

double AssetUtility::NowTime() {
    return static_cast<double>(App::Get<Clock>().UnixMilliseconds());
}

} // namespace quorin
