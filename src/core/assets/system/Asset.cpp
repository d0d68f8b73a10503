/*
 * Static front of a bundle system whose loader and hooks live in App state, not in the component.
 * Init builds the loader, and the component's OnUpdate then drives it once a frame. Bundle names
 * are lowered on the way to the loader, so callers may use any case. Asset requests with a
 * callback first load the bundle and take the asset from it when that load ends, while LoadObject
 * only looks at what the loader can give at once.
 */
#include "core/assets/system/Asset.h"

#include "core/assets/system/AssetConfig.h"
#include "core/assets/system/AssetMobile.h"
#include "core/assets/system/AssetRequests.h"
#include "core/io/FileUtil.h"
#include "core/text/Strings.h"
#include "engine/assets/Assets.h"
#include "engine/draw/Image.h"
#include "engine/storage/Preferences.h"

namespace quorin {
namespace {

constexpr const char* kPlaceholderSprite = "MorvaneMask_a";

/// Apart from the component, so that a query does not put a node into the scene.
struct AssetSystemState {
    std::unique_ptr<IAssetInterface> Loader_;
    Callback<bool> OnShowResLoad;
    Callback<bool> OnHideResLoad;
};

// Null until Init has stored a loader, so callers check it before use.
IAssetInterface* FindLoader() {
    return App::Get<AssetSystemState>().Loader_.get();
}

/// Turns the endings of several requests into one.
struct MultipleAbLoad {
    // Runs onComplete on the last ending: with three names, the third call raises loadCout to 3
    // and matches. The exchange empties the member first, so the callback runs once and what it
    // captured is released.
    void CountCompletion() {
        if (++loadCout == abNames.size())
            std::exchange(onComplete, {})();
    }
    void NoteFailure() { std::exchange(onFiald, {})(); }

    std::vector<std::string> abNames;
    Callback<> onComplete;
    Callback<> onFiald;
    std::size_t loadCout = 0;
};

} // namespace

Routine Asset::Init() {
    // Creates the component, without which no OnUpdate would drive the loader. Until the loader is
    // stored below, its updates do nothing.
    Instance();
    if (AssetConfig::Instance().requestType == AssetConfig::AssetRequestEnum::Builtin)
        co_await AssetRequest_Builtin::LoadGoogleAppBundlePack();
    // Parsed before the loader starts, because GetAbConfig gives null until the name map exists.
    AssetConfig::Instance().Parse();
    App::Get<AssetSystemState>().Loader_ = std::make_unique<AssetMobile>();
    FindLoader()->Init();
    co_await WaitFrame();
}

Callback<bool>& Asset::OnShowResLoad() {
    return App::Get<AssetSystemState>().OnShowResLoad;
}

Callback<bool>& Asset::OnHideResLoad() {
    return App::Get<AssetSystemState>().OnHideResLoad;
}

bool Asset::IsAnyLoading() {
    return FindLoader() && FindLoader()->IsAnyLoading();
}

bool Asset::IsLoading(std::string_view name) {
    return FindLoader() && FindLoader()->IsLoading(ToLower(name));
}

bool Asset::HasAb(std::string_view name) {
    return FindLoader() && FindLoader()->HasAb(ToLower(name));
}

std::shared_ptr<const Bundle> Asset::GetAssetBundle(std::string_view name) {
    return FindLoader() ? FindLoader()->GetAssetBundle(ToLower(name)) : nullptr;
}

std::vector<std::string> Asset::GetLoadedABNames() {
    return FindLoader() ? FindLoader()->GetLoadedABNames() : std::vector<std::string>();
}

void Asset::LoadABAsync(std::string_view name, Callback<> callback, Callback<> onFiald, bool isShowLoad) {
    if (IAssetInterface* loader = FindLoader())
        loader->LoadABAsync(ToLower(name), isShowLoad, std::move(callback), std::move(onFiald));
}

void Asset::LoadABAsync(const std::vector<std::string>& names, Callback<> callback, Callback<> onFiald,
                        bool isShowLoad) {
    // Shared by the callbacks of all the requests, since they can end long after this call has
    // returned.
    const auto load =
        std::make_shared<MultipleAbLoad>(MultipleAbLoad{names, std::move(callback), std::move(onFiald)});
    // Empty names go before counting starts, because the size of the list is the number of endings
    // to wait for: {"a", "", "b"} completes after two. A name listed twice is requested twice and
    // counted twice.
    std::erase(load->abNames, "");
    // With no requests there would be no ending to trigger the callback, so it runs right here and
    // the loop below has nothing to do.
    if (load->abNames.empty())
        load->onComplete();
    for (const std::string& name : load->abNames)
        LoadABAsync(name, Callback<>::Unowned([load] { load->CountCompletion(); }),
                    Callback<>::Unowned([load] { load->NoteFailure(); }), isShowLoad);
}

Routine Asset::LoadAb(std::vector<std::string> names) {
    // The flag is shared with the callback, so the callback can still write to it if the routine
    // is gone by then. Needs Init first: without a loader a named bundle is never requested and
    // the wait does not end.
    const auto isLoadOk = std::make_shared<bool>(false);
    LoadABAsync(names, Callback<>::Unowned([isLoadOk] { *isLoadOk = true; }));
    co_await WaitUntil([&] { return *isLoadOk; });
}

AssetObject Asset::LoadObject(std::string_view name, AssetKind kind, const std::string& assetName) {
    if (!FindLoader())
        return {};
    const AssetObject asset = FindLoader()->LoadAsset(ToLower(name), kind, assetName);
    if (!asset && AssetConfig::Instance().ShowLog)
        LogError("AssetBundle加载 {} [{}]  in AB  [{}]  失败", kind, assetName, ToLower(name));
    return asset;
}

void Asset::LoadObjectAsync(std::string_view name, AssetKind kind, const std::string& assetName,
                            const Callback<AssetObject>& callback, bool isShowLoad) {
    // Runs when the bundle's load ends, perhaps frames later, so it captures copies; a string_view
    // kept from the caller could dangle. Since the load may have ended without a bundle, the asset
    // can be missing here. Only sprites get a placeholder, and other kinds reach the callback
    // empty.
    const auto deliver = [abName = ToLower(name), kind, assetName, callback] {
        AssetObject asset = LoadObject(abName, kind, assetName);
        if (!asset && kind == AssetKind::Sprite) {
            LogInfo("===未找到资源[{}] int ABName[{}] 默认使用透明图片代替", assetName, abName);
            asset = App::Get<Assets>().FindSprite(kPlaceholderSprite);
        }
        callback(asset);
    };
    LoadABAsync(name, Callback<>::Unowned(deliver), {}, isShowLoad);
}

void Asset::LoadAssetAsync(std::string_view name, const std::string& assetName, Image& image) {
    LoadAssetAsync<Sprite>(name, assetName,
                           {image, [&image](const Sprite* sprite) { image.SetSprite(sprite); }});
}

void Asset::Unload(std::string_view name, bool unloadAllLoadedObjects) {
    if (IAssetInterface* loader = FindLoader())
        loader->Unload(ToLower(name), unloadAllLoadedObjects);
}

void Asset::RegisterAB(std::string_view name, std::shared_ptr<const Bundle> bundle) {
    if (IAssetInterface* loader = FindLoader())
        loader->RegisterAB(ToLower(name), std::move(bundle));
}

// The file and its stored md5 are removed together, and Save writes the removal out at once.
// Neither step needs a loader; the Unload at the end does nothing without one.
void Asset::DeleteCacheAB(const std::string& name, bool unloadAb) {
    FileUtil::DeleteFileByPath(AssetRequest_AppRemote::GetCacheFile(name));
    App::Get<Preferences>().DeleteKey(AssetRequest_AppRemote::GetMd5Key(name));
    App::Get<Preferences>().Save();
    if (unloadAb)
        Unload(name, false);
}

void Asset::OnUpdate() {
    if (IAssetInterface* loader = FindLoader())
        loader->Update();
}

} // namespace quorin
