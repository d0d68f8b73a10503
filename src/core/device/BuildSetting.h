#pragma once

#include <string>

#include "engine/data/Fields.h"

namespace quorin {

/// The options fixed when a build is made: the resource "BuildSet", overridden by the settings "build.*".
struct BuildSetting {
    /// The value of `db` that marks a developer build.
    static constexpr int kDeveloperBuild = 500;

    /// Read on first use and then kept.
    static const BuildSetting& Setting();

    static bool IsDB() { return Setting().db == kDeveloperBuild; }
    static bool IsAppBundle() { return Setting().isAppBundle; }
    static const std::string& CustomArgs() { return Setting().customArgs; }
    static const std::string& PrivacyUrl() { return Setting().privacyUrl; }
    static const std::string& TermsUrl() { return Setting().termsUrl; }

    FIELDS(db, isAppBundle, customArgs, privacyUrl, termsUrl)

    int db = 0;
    bool isAppBundle = false; ///< Assets are delivered in the app bundle's asset pack.
    std::string customArgs;
    std::string privacyUrl;
    std::string termsUrl;
};

} // namespace quorin
