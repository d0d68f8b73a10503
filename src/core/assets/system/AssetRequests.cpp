/*
 * Implements three ways to find a bundle's bytes. The built-in one reads a file, in an app bundle
 * from the pack folder that LoadGoogleAppBundlePack stored earlier. The remote one compares the
 * configured MD5 with the saved one to choose between local files and a download, and the WebGL
 * one looks in a cache whose file names follow the version. Each Load ends with assetBundle_ set,
 * or leaves it null for the caller to report.
 */
#include "core/assets/system/AssetRequests.h"

#include "core/assets/system/AssetConfig.h"
#include "core/assets/system/AssetPackDelivery.h"
#include "core/crypto/Digest.h"
#include "core/device/BuildSetting.h"
#include "core/io/FileUtil.h"
#include "engine/assets/Assets.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"

namespace quorin {
namespace {

constexpr const char* kAssetPackName = "pack";

// Shared through App between the static fetch and every later built-in load. It stays empty until
// a fetch succeeds.
struct DeliveredPack {
    std::optional<AssetPackDelivery::Answer> playAssetPackRequest;
};

} // namespace

Routine AssetRequest_Builtin::LoadGoogleAppBundlePack() {
    if (!BuildSetting::IsAppBundle()) {
        LogInfo("====is not aab");
        co_await WaitFrame();
        co_return;
    }
    // This initial error stands when no delivery service is registered, so that case takes the
    // same error path as a refusal by the store.
    std::optional answer = AssetPackDelivery::Answer{.error = "ApiNotAvailable"};
    // Each poll overwrites `answer`, which is empty while the store is still busy. The wait ends
    // only once it has a value, so it can be dereferenced below.
    if (auto* store = App::Find<AssetPackDelivery>())
        co_await WaitUntil([&] { return (answer = store->Poll(kAssetPackName)).has_value(); });
    if (answer->error.empty()) {
        LogWarning("====Pack 资源加载成功");
        App::Get<DeliveredPack>().playAssetPackRequest = answer;
    } else {
        LogError("==Couldn't load google bundle {} : {}", kAssetPackName, answer->error);
    }
    co_await WaitFrame();
}

Routine AssetRequest_Builtin::Load() {
    Log("AssetRequest_Builtin->开始加载AB:" + realName);
    // In an app bundle, LoadGoogleAppBundlePack has to succeed first. Without its answer neither
    // branch runs, and the load ends with no bundle.
    if (!BuildSetting::IsAppBundle())
        co_await LoadFile(AssetUtility::GetAbPath(realName));
    else if (const auto& pack = App::Get<DeliveredPack>().playAssetPackRequest)
        co_await LoadFile(pack->folder + "/" + realName);
}

std::string AssetRequest_AppRemote::GetCacheFile(const std::string& name) {
    return FileUtil::DataFolder() + "/abRes/" + name;
}

Routine AssetRequest_AppRemote::Load() {
    constexpr int kReLoadCount = 1;
    // With "b2" configured and "a1" saved, both local files are passed over and the bundle is
    // downloaded. With no configured MD5 nothing counts as changed, so the cached file comes
    // first, then the shipped one.
    const bool changed = !md5.empty() && md5 != App::Get<Preferences>().GetString(GetMd5Key(abName));
    // The cache file is named by abName, not realName, so a newer download overwrites the older
    // one.
    if (const std::string cached = GetCacheFile(abName); !changed && FileUtil::FileExists(cached)) {
        Log("AssetRequest_AppRemote->开始加载缓存AB:" + abName);
        co_await LoadFile(cached);
    } else if (const std::string shipped = AssetUtility::GetAbPath(abName);
               !changed && FileUtil::FileExists(shipped)) {
        Log("AssetRequest_AppRemote->开始加载内部AB:" + realName);
        co_await LoadFile(shipped);
    } else {
        Log("AssetRequest_AppRemote->开始加载远端AB:" + realName);
        co_await Download(GetCdnAddress(), kReLoadCount, {this, &AssetRequest_AppRemote::Keep});
    }
}

void AssetRequest_AppRemote::Keep(const std::string& bytes) const {
    const std::string file = GetCacheFile(abName);
    // The MD5 is saved only after the file is written. If the write fails, the saved value still
    // describes the earlier file, and this load goes on with the bundle in memory.
    if (!FileUtil::WriteFileToByte(file, bytes))
        return;
    LogInfo("资源保存成功!{}", file);
    App::Get<Preferences>().SetString(GetMd5Key(abName), md5);
}

Routine AssetRequest_WebGL::Load() {
    constexpr int kReLoadCount = 3;
    Log("AssetRequest_WebGL->开始加载AB->:" + abName);
    if (AssetConfig::Instance().cdnUrl_AppRemote.empty()) {
        co_await Download(GetAddress(), kReLoadCount, {});
        co_return;
    }
    // Hashing yields 32 hex digits, which make a valid file name even if realName contains
    // slashes. A new MD5 leads to a new file, so an older version is not picked up.
    const std::string version = Crypto::ToHex(Crypto::Md5(md5.empty() ? realName : md5));
    const std::string cached = App::Get<DataFolder>().Temporary() / "bundles" / version;
    // A cached file passes the same test as a download; a damaged one that fails it is fetched
    // again and overwritten.
    if (Accept(FileUtil::ReadFileByPathToByte(cached).value_or("")))
        co_await WaitFrame();
    else
        co_await Download(GetAddress(), kReLoadCount, {this, [cached](const std::string& bytes) {
                                                           FileUtil::WriteFileToByte(cached, bytes);
                                                       }});
}

std::string AssetRequest_WebGL::GetAddress() const {
    const AssetConfig& config = AssetConfig::Instance();
    // Tested first, so this type ignores the CDN address here even when one is set.
    if (config.requestType == AssetConfig::AssetRequestEnum::Webgl_weixin)
        return AssetUtility::GetAbPath(realName);
    if (config.cdnUrl_AppRemote.empty())
        return "file:///" + App::Get<Assets>().GetFolder().string() + "/WebGL/" + realName;
    return GetCdnAddress();
}

} // namespace quorin
