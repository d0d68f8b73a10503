/*
 * Carries one bundle load from creation to its callbacks. LoadAB starts IWait, which times the
 * derived class's Load and then reports through OnDone; the receiver ends the request with
 * OnComplete or OnFiald. The derived classes build Load from LoadFile and Download, and both leave
 * their result in assetBundle_, where null means failure.
 */
#include "core/assets/system/AssetRequestBase.h"

#include "core/assets/BundleDownload.h"
#include "core/assets/system/Asset.h"
#include "core/assets/system/AssetConfig.h"
#include "core/crypto/Digest.h"
#include "core/text/Strings.h"
#include "engine/assets/Bundle.h"

#include <filesystem>

namespace quorin {

Node& AssetRequestBase::CreateNode() {
    return Node::Create("Request", FindOrBuildSingletonNode("[AssetRequest]"));
}

void AssetRequestBase::Log(std::string_view text) {
    if (AssetConfig::Instance().ShowLog)
        WriteLog(Severity::Info, text);
}

void AssetRequestBase::Create(const std::string& name, bool isShowLoadUI, Callback<> complete,
                              Callback<> fiald) {
    abName = name;
    GetNode().SetName(name);
    isShowLoad = isShowLoadUI;
    AddCallbacks(std::move(complete), std::move(fiald));
    if (const AssetConfig::ABConfig* config = AssetConfig::Instance().GetAbConfig(name)) {
        realName = config->RealName;
        md5 = config->Md5;
    }
}

void AssetRequestBase::AddCallbacks(Callback<> complete, Callback<> fiald) {
    onComplete.push_back(std::move(complete));
    onFiald.push_back(std::move(fiald));
}

Routine AssetRequestBase::IWait() {
    const double startTime = AssetUtility::NowTime();
    co_await Load();
    useTime = AssetUtility::NowTime() - startTime;
    // Set before OnDone, since isError reports a failure only once the request is done.
    m_IsDone = true;
    OnDone(*this);
}

void AssetRequestBase::Finish(const std::vector<Callback<>>& callbacks) {
    GetNode().Destroy();
    // Only Download shows the indicator, but this runs after file loads too, so the handler also
    // gets hide calls that no show came before.
    Asset::OnHideResLoad()(isShowLoad);
    for (const Callback<>& callback : callbacks)
        Guarded("a bundle's callback", callback);
}

bool AssetRequestBase::Accept(const std::string& bytes) {
    // Both sides are put in lower case, so "AB12" in the configuration matches a computed "ab12".
    // With no configured MD5, parsing is the only test.
    if (md5.empty() || ToLower(Crypto::ToHex(Crypto::Md5(bytes))) == ToLower(md5))
        assetBundle_ = Bundle::Parse(bytes);
    return assetBundle_ != nullptr;
}

// The path is taken by value, so the coroutine owns it across the wait.
Routine AssetRequestBase::LoadFile(std::string file) {
    co_await WaitFrame();
    assetBundle_ = Bundle::Load(file);
}

Routine AssetRequestBase::Download(std::string url, int reLoadCount, Callback<const std::string&> keep) {
    constexpr std::chrono::seconds kTimeout(30);
    Asset::OnShowResLoad()(isShowLoad);
    // The first try is not counted as a repeat: a reLoadCount of 1 allows two attempts, and 3
    // allows four. Bytes that Accept turns down use up an attempt just as a failed download does.
    for (int attempt = 0; attempt <= reLoadCount; ++attempt) {
        BundleDownload webRequest(url, kTimeout);
        co_await WaitFrame();
        co_await webRequest;
        if (const auto& bytes = webRequest.GetBytes(); bytes && Accept(*bytes)) {
            keep(*bytes);
            co_return;
        }
    }
}

std::string AssetRequestBase::GetCdnAddress() const {
    // Appending to a path drops everything before a part that starts with "/", so the platform
    // name and realName have to be relative.
    return std::filesystem::path(AssetConfig::Instance().cdnUrl_AppRemote) / "StreamingAssets" /
           AssetUtility::GetPlatformName() / realName;
}

} // namespace quorin
