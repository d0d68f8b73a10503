/*
 * Loads bundles by name and hands out the assets in them. LoadABAsync turns a name that is neither
 * loaded nor pending into a request, which waits in assetReqList, moves to abReqQueue when
 * StartWaitingRequest finds a free slot, and comes back through AssetRequestDone. That stores the
 * bundle in ABLoaded_ and runs the callbacks. AssetRequests_ holds the request all that time, so a
 * second call for the same name joins it. LoadAsset reads only ABLoaded_ and never starts a load.
 */
#include "core/assets/system/AssetMobile.h"

#include "core/assets/system/ABObject.h"
#include "core/assets/system/AssetConfig.h"
#include "core/assets/system/AssetRequests.h"

namespace quorin {
namespace {

// A type without a case of its own, such as Webgl_weixin, gets the WebGL request.
AssetRequestBase& AllocateRequest() {
    switch (AssetConfig::Instance().requestType) {
    case AssetConfig::AssetRequestEnum::Builtin:
        return AssetRequestBase::alloc<AssetRequest_Builtin>();
    case AssetConfig::AssetRequestEnum::Remote:
        return AssetRequestBase::alloc<AssetRequest_AppRemote>();
    default:
        return AssetRequestBase::alloc<AssetRequest_WebGL>();
    }
}

} // namespace

void AssetMobile::Init() {
    if (AssetConfig::Instance().requestType == AssetConfig::AssetRequestEnum::Builtin)
        maxReqCount = kMaxFileReads;
}

void AssetMobile::LoadABAsync(const std::string& name, bool isShowLoad, Callback<> onComplete,
                              Callback<> onFiald) {
    // A bundle that is already loaded answers inside this call, before LoadABAsync returns.
    if (HasAb(name)) {
        onComplete();
    } else if (const Ref<AssetRequestBase>* pending = AssetRequests_.Find(name)) {
        (*pending)->AddCallbacks(std::move(onComplete), std::move(onFiald));
        LogInfo("=={} 正在加载中...", name);
    } else if (!AssetConfig::Instance().GetAbConfig(name)) {
        LogInfo("未发现 AB:[{}]的映射文件", name);
    } else {
        AssetRequestBase& request = AllocateRequest();
        request.Create(name, isShowLoad, std::move(onComplete), std::move(onFiald));
        // The callback and both containers are set before the start, so AssetRequestDone finds its
        // entries to erase however soon the load ends.
        request.OnDone = {this, &AssetMobile::AssetRequestDone};
        AssetRequests_[name] = request;
        assetReqList.emplace_back(request);
        StartWaitingRequest();
    }
}

// Starts at most one request per call, which is enough because it runs once for each request added
// and each slot freed. With 3 slots and 5 requests, three start at once, and each of the first two
// to finish lets one more in.
void AssetMobile::StartWaitingRequest() {
    if (assetReqList.empty() || abReqQueue.size() >= maxReqCount)
        return;
    const Ref<AssetRequestBase> request = assetReqList.front();
    assetReqList.pop_front();
    abReqQueue.push_back(request);
    request->LoadAB();
}

void AssetMobile::AssetRequestDone(AssetRequestBase& request) {
    // A copy, because the log line at the end still needs the name after OnComplete has destroyed
    // the request's node.
    const std::string name = request.GetAbName();
    std::erase(abReqQueue, Ref<AssetRequestBase>(request));
    // Erased before the callbacks run, so a callback that asks again for a bundle that failed gets
    // a new request instead of joining this finished one.
    AssetRequests_.erase(name);
    StartWaitingRequest();

    // Registered before OnComplete, so the callbacks already find the bundle through HasAb and
    // LoadAsset.
    if (request.assetBundle())
        RegisterAB(name, request.assetBundle());
    else
        LogError("==AssetBundle [{}] 未能加载成功!", name);
    request.OnComplete();
    if (request.assetBundle())
        AssetRequestBase::Log(Format("AssetBundle:[{}] 加载成功 耗时:{}ms", name, request.GetUseTime()));
}

AssetObject AssetMobile::LoadAsset(const std::string& name, AssetKind kind,
                                   const std::string& assetName) const {
    if (assetName.empty()) {
        LogError("==加载的资源名称为[空]");
        return {};
    }
    const Ref<ABObject>* loaded = ABLoaded_.Find(name);
    // An entry with a null object ends the call here, while a name with no entry goes on to the
    // search below.
    if (loaded && !*loaded) {
        LogError("==AB[{}]未加载", name);
        return {};
    }
    try {
        AssetObject asset = loaded ? (*loaded)->LoadAsset(kind, assetName) : AssetObject();
        if (!asset)
            asset = SearchAllBundles(kind, assetName);
        // Reached with no asset from a loaded bundle, the method returns an empty result and logs
        // nothing.
        if (!asset && !loaded)
            LogError("==AB 资源[{}]还未加载!", name);
        return asset;
    } catch (const std::exception& error) {
        LogError("==LoadAsset ABName:[{}] AssetName:[{}]  Error:{}", name, assetName, error.what());
        return {};
    }
}

AssetObject AssetMobile::SearchAllBundles(AssetKind kind, const std::string& assetName) const {
    // The first match in map order wins, so an asset name that occurs in several bundles is only
    // certain to come from the named one if that one is loaded and has it.
    for (const auto& [name, object] : ABLoaded_)
        if (const AssetObject asset = object ? object->LoadAsset(kind, assetName) : AssetObject())
            return asset;
    return {};
}

void AssetMobile::Unload(const std::string& name, bool /*unloadAllLoadedObjects*/) {
    if (const Ref<ABObject>* loaded = ABLoaded_.Find(name); loaded && *loaded)
        (*loaded)->Unload();
    ABLoaded_.erase(name);
}

std::vector<std::string> AssetMobile::GetLoadedABNames() const {
    std::vector<std::string> names;
    for (const auto& [name, request] : AssetRequests_)
        names.push_back(name);
    return names;
}

void AssetMobile::RegisterAB(const std::string& name, std::shared_ptr<const Bundle> bundle) {
    // An object already held under this name is unloaded before it is replaced. For a new name
    // this changes nothing.
    Unload(name, false);
    ABLoaded_[name] = ABObject::Create(name, std::move(bundle));
}

std::shared_ptr<const Bundle> AssetMobile::GetAssetBundle(const std::string& name) const {
    const Ref<ABObject>* loaded = ABLoaded_.Find(name);
    return loaded && *loaded ? (*loaded)->bundle : nullptr;
}

} // namespace quorin
