#pragma once

#include <string>

#include "engine/data/Fields.h"

namespace quorin {

/// The build's credentials for the real-name service.
struct AuthenticationAsset {
    /// The `netCfg` of a game without an entry of its own in the remote setting.
    static constexpr int kUniversalTag = 99;

    /// Null, with a warning, when the build has none.
    static const AuthenticationAsset* GetConfig();

    FIELDS(netCfg, appID, secretKey, bizId, isTest, appID_test, secretKey_test, bizId_test)

    int netCfg = kUniversalTag;
    std::string appID;
    std::string secretKey;
    std::string bizId;
    /// Takes the test credentials, and allows the test endpoints.
    bool isTest = false;
    std::string appID_test;
    std::string secretKey_test;
    std::string bizId_test;
};

} // namespace quorin
