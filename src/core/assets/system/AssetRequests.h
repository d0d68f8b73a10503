#pragma once

#include "core/assets/system/AssetRequestBase.h"

namespace quorin {

/// Reads the shipped file, or in an app bundle the file of the store's asset pack.
class AssetRequest_Builtin final : public AssetRequestBase {
public:
    /// Fetches the asset pack, if this build has one.
    static Routine LoadGoogleAppBundlePack();

private:
    Routine Load() override;
};

/// Prefers an earlier download, then the shipped file, and otherwise downloads the bundle and keeps it.
class AssetRequest_AppRemote final : public AssetRequestBase {
public:
    static std::string GetCacheFile(const std::string& name);
    /// The preference that holds the MD5 of that file.
    static std::string GetMd5Key(const std::string& name) { return "md5_" + name; }

private:
    Routine Load() override;
    void Keep(const std::string& bytes) const;
};

/// Fetches the bundle as a browser would: by address, through a cache that may be emptied at any time.
class AssetRequest_WebGL final : public AssetRequestBase {
private:
    Routine Load() override;
    std::string GetAddress() const;
};

} // namespace quorin
