#pragma once

#include "engine/base/App.h"

#include <map>
#include <optional>
#include <string>

namespace quorin {

/// The settings of the `Asset` system. Change them before `Asset::Init`.
struct AssetConfig {
    enum class AssetRequestEnum { Builtin = 0, Remote = 1, Webgl = 2, Webgl_douyin = 3, Webgl_weixin = 4 };

    struct ABConfig {
        std::string ABName;
        std::string Md5;      ///< In hexadecimal; empty when it is not known.
        std::string RealName; ///< The name of the bundle's file.
    };

    static AssetConfig& Instance() { return App::Get<AssetConfig>(); }

    /// Fills `ABNameMap` from the resource "abmd5", which lists files as "name_md5,name_md5".
    void Parse();
    /// A bundle that is not listed is its own file name. Null before `Parse`.
    const ABConfig* GetAbConfig(const std::string& name);

    AssetRequestEnum requestType = AssetRequestEnum::Builtin;
    /// The base address of downloads.
    std::string cdnUrl_AppRemote;
    bool ShowLog = false;
    bool IsWebGLEditorLocalRes = false;
    std::optional<std::map<std::string, ABConfig>> ABNameMap;
};

namespace AssetUtility {

std::string GetPlatformName();
/// The shipped file of a bundle; the folder of them all for an empty name.
std::string GetAbPath(const std::string& fileName);
/// Unix milliseconds.
double NowTime();

} // namespace AssetUtility
} // namespace quorin
