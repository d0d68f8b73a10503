#pragma once

#include "engine/data/Fields.h"

#include <string>

// A record is looked for until it is found, and then kept. The checks are for SDKs that this build does not
// contain: when the record has ids for one, they raise a native alert and answer false.

namespace quorin {

/// The ids for analytics, crash reports and attribution.
struct AnalyzeAsset {
    std::string BuglyAppID;
    std::string TalkingDataAppId;
    std::string TalkingDataChannel;
    std::string UmengAppKey;
    std::string UmengChannel;
    std::string GDTActionAppID;
    std::string GDTActionSecretKey;
    std::string GDTActionChannel;
    std::string BDActionAppID;
    std::string BDActionAppName;

    FIELDS(BuglyAppID, TalkingDataAppId, TalkingDataChannel, UmengAppKey, UmengChannel, GDTActionAppID,
           GDTActionSecretKey, GDTActionChannel, BDActionAppID, BDActionAppName)

    /// Null when the channel has none.
    static const AnalyzeAsset* GetConfig();
    static bool CheckUmeng(const AnalyzeAsset* record);
    static bool CheckGDTAction(const AnalyzeAsset* record);
    static bool CheckBDAction(const AnalyzeAsset* record);
};

/// The ids for a second analytics service.
struct BeaconAsset {
    std::string AppKey;
    std::string ChannelID;
    std::string Version;

    FIELDS(AppKey, ChannelID, Version)

    /// Null when the channel has none.
    static BeaconAsset* GetConfig();
    static bool CheckBeacon(const BeaconAsset* record);
};

} // namespace quorin
