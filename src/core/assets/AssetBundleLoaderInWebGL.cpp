/*
 * Downloads bundles over the web and keeps trying those that fail. Init maps plain names to the
 * names of the files, StartLoad opens a request, and each Update polls the open ones. A parsed
 * bundle goes to Complete, while a failed one is requested again after a pause.
 */
#include "core/assets/AssetBundleLoaderInWebGL.h"

#include "core/assets/AssetBundleUtility.h"
#include "core/timers/DelayCallAction.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"

#include <algorithm>
#include <sstream>

namespace quorin {

void AssetBundleLoaderInWebGL::Init(const Callback<>& initCall) {
    std::istringstream entries(App::Get<Assets>().ReadResource("abmd5").value_or(""));
    // Only entries with exactly one underscore are mapped: "ui_12ab" is found under "ui", while
    // "my_ui_12ab" is skipped and its bundle is requested by its plain name.
    for (std::string entry; std::getline(entries, entry, ',');)
        if (std::ranges::count(entry, '_') == 1)
            m_ABNameMap[entry.substr(0, entry.find('_'))] = entry;
    initCall();
}

AssetObject AssetBundleLoaderInWebGL::LoadObject(const std::string& name, AssetKind kind,
                                                 const std::string& assetName) {
    const AssetObject asset = AssetBundleLoader::LoadObject(name, kind, assetName);
    return assetName.empty() || ExpectBundle(name, assetName) ? asset : AssetObject();
}

void AssetBundleLoaderInWebGL::StartLoad(const std::string& name, Callback<> onFiald) {
    constexpr std::chrono::seconds kTimeout(60);
    const auto mapped = m_ABNameMap.find(name);
    const std::string url =
        AssetBundleUtility::GetAbPath(mapped == m_ABNameMap.end() ? name : mapped->second);
    AssetBundleWebRequests_[name] = {std::make_unique<BundleDownload>(url, kTimeout), std::move(onFiald)};
}

void AssetBundleLoaderInWebGL::Update() {
    if (!IsAnyLoading()) {
        onDownloadProgress = {};
        return;
    }
    // The names are copied first, because Poll erases requests and its callbacks may add new ones,
    // which then wait for the next Update.
    std::vector<std::string> pending;
    for (const auto& [name, request] : AssetBundleWebRequests_)
        pending.push_back(name);
    for (const std::string& name : pending)
        Poll(name);
    onDownloadProgress(0);
}

void AssetBundleLoaderInWebGL::Poll(const std::string& name) {
    if (!AssetBundleWebRequests_.at(name).webRequest->IsDone())
        return;
    // Taken out of the map before any callback runs, since a callback may start another load.
    const ABRequest request = std::move(AssetBundleWebRequests_.at(name));
    AssetBundleWebRequests_.erase(name);

    if (auto bundle = Bundle::Parse(request.webRequest->GetBytes().value_or(""))) {
        Complete(name, std::move(bundle));
        LogInfo("==AB资源{}加载成功", name);
    } else {
        ReLoad(name);
        request.onFiald();
    }
}

void AssetBundleLoaderInWebGL::ReLoad(const std::string& name) {
    constexpr float kRetrySeconds = 0.5f;
    // The retry needs no callbacks: those of the first request still wait in the base class and
    // run once a try succeeds.
    DelayCallAction::Instance().DelayStart(kRetrySeconds,
                                           {this, [this, name] { LoadAssetbundleAsync(name, {}, {}); }});
}

} // namespace quorin
