#pragma once

#include <optional>
#include <string>

#include "engine/data/Fields.h"

namespace quorin {

struct HttpRet;

/// The version service's reply.
struct GetVersionInfo {
    FIELDS(update, version, title, content, url, splash, share)

    bool update = false;
    /// The latest version code; only its whole part counts.
    float version = 0;
    std::string title;
    std::string content;
    std::string url;
    /// The percentage of starts that show a splash ad, from the next launch on.
    int splash = 0;
    bool share = false;
};

/// Asks the channel's version service, once, what the latest version is.
class UpdateVersionHelper {
public:
    static void StartGetVersionInfo();
    /// Empty in a channel that has no service.
    static std::string GetVersionUpdateServiceURL();
    /// Takes note of a newer version. The stores announce updates themselves, so no notice opens.
    static void OpenPopIfNewVersionIsReady();
    static bool HasWatchedUpdateVersionPop();
    static void MovetoDownloadPage();
    static int GetMyVersionCode();

private:
    static void OnReply(const HttpRet& reply);

    std::optional<GetVersionInfo> readedVersionInfo;
    bool hasWatchedUpdateVersionPop = false;
};

} // namespace quorin
