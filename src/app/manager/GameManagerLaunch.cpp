#include "app/manager/GameManager.h"

#include "config/settings/LanguageTables.h"
#include "core/assets/AssetBundleManager.h"
#include "core/audio/MAudioManager.h"
#include "core/base/IManager.h"
#include "core/device/MSDK.h"
#include "core/io/FileUtil.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/time/GetServerTime.h"
#include "engine/base/Random.h"
#include "engine/data/Settings.h"
#include "engine/host/Device.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "platform/analytics/MStatistics.h"
#include "platform/cloud/CosMgr.h"
#include "platform/compliance/Authentication_Flow.h"
#include "platform/promotion/SelfADRequest.h"
#include "platform/sdk/GameAdapter.h"
#include "platform/start/LogoTransition.h"
#include "platform/start/UpdateVersionHelper.h"
#include "save/GameDataManager.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/views/WindowManager.h"

namespace quorin {

REGISTER_COMPONENT(GameManager)

GameManager& GameManager::Instance() {
    return dynamic_cast<GameManager&>(App::Get<GameLoader>());
}

bool GameManager::IsShowSplashAd() {
    constexpr int kAlways = 100;
    const int percent = App::Get<Preferences>().GetInt("SplashAdNum");
    LogInfo("==SplashAd概率:{}", percent);
    return percent >= kAlways || (percent > 0 && App::Get<Random>().Range(0, kAlways) < percent);
}

void GameManager::OnCreate() {
    App::Provide<GameLoader>(std::shared_ptr<GameLoader>(Pin(), this));
    GameLifecycle::SetHost(*this);
    GameLifecycle::SetTapTapCheck(isTapTapCheck);
    App::Get<Device>().PauseChanged.Add(this, &GameManager::OnApplicationPause);
    App::Get<Device>().SightChanged.Add(
        this, [](bool isInSight) { GameDataSaveBufferHelper::SetOutOfSight(!isInSight); });
    App::Get<Device>().Quitting.Add(this, &GameManager::OnApplicationQuit);

    if (Authentication_Flow::IsInUse())
        StartCompliance();
    else
        StartSdk();
}

/// The SDKs may start only once the player has consented.
void GameManager::StartCompliance() {
    // The consent popup needs its words before any bundle is loaded. Without it, the words are read with the
    // other tables, after the logo's first picture: reading them took longer than all else before it.
    LoadLanguageTables();
    CosMgr::Instance().Init(CosProjectName::quorin, FileUtil::DataFolder(), CosRegionType::CN);
    Authentication_Flow::Init(/*isReqPermissions=*/false,
                              App::Get<Settings>().Get<std::string>("compliance.taptapClientID"));
    Authentication_Flow::ShowPrivacyPop({this, &GameManager::StartSdk});
}

void GameManager::OnUpdate() {
    if (AssetBundleManagerInit)
        AssetBundleManager::Instance().Update();
}

void GameManager::StartSdk() {
    MSDK& sdk = MSDK::Instance();
    sdk.Init();
    if (!MSDK::CheckSupportASTC())
        return;
    InitSettings();
    sdk.IsShowSplashAd = IsShowSplashAd();
    GetServerTime::DataStandardTime();
    StartRoutine(MainLoadSchedule());
    UpdateVersionHelper::StartGetVersionInfo();
    SelfADRequest::InitIfServed();
}

void GameManager::InitSettings() {
    constexpr int kFrameRate = 60;
    App::Get<Device>().SetTargetFrameRate(kFrameRate);
}

Routine GameManager::MainLoadSchedule() {
    GameAdapter::Init({});
    GameDataSaveBufferHelper::Start();
    AssetBundleManager::Instance().Init({this, [this] { AssetBundleManagerInit = true; }});
    co_await WaitUntil([this] { return AssetBundleManagerInit; });
    const Ref<LogoTransition> logo = &LogoTransition::Create();
    co_await LoadFirstBundles();
    // Once the logo is on the screen, beside the tables: it reads a saved record, which backs it up, and
    // the backup waits for the disk.
    MStatistics::Init();
    co_await WaitWhile([&logo] { return static_cast<bool>(logo); });
    co_await ICreateRoot("CanvasRoot");
    co_await ICreateRoot("GameRoot");
    OpenStartWindow();
}

Routine GameManager::LoadFirstBundles() {
    AssetBundleManager& bundles = AssetBundleManager::Instance();
    for (const std::string& name :
         {EnumName(AssetBundleNames::global), EnumName(MMCustomResManifest::firstscene),
          EnumName(AssetBundleNames::gamedatas)})
        bundles.LoadAssetbundleAsync(name);
    co_await WaitWhile([&bundles] { return bundles.IsAnyLoading(); });
    // Reading the tables takes longer than the rest of the first frame, so the logo is shown first, and
    // the texts, which are half of them, are read in a frame of their own as it fades in.
    co_await WaitFrame();
    LoadLanguageTables();
    co_await WaitFrame();
    // The start screens have texts too, and those are tables.
    GameDataManager::LoadConfig();
}

Routine GameManager::ICreateRoot(std::string resName) {
    const auto* root = AssetBundleManager::Instance().LoadAsset<Template>(AssetBundleNames::global, resName);
    if (!root)
        throw std::runtime_error(Format("The game cannot start without the template {}", resName));
    Node& node = root->Instantiate(GetNode());
    node.SetPosition(Vec3(0));
    node.Get<IManager>()->Init();
    co_await WaitFrame();
}

void GameManager::OpenStartWindow() {
    MAudioManager::Instance().Init();
    WindowManager::Instance().Init();
    PopManager::Instance().Init();
    StackPopManager::Instance().Init();
    WindowManager::Instance().OpenFirstScene();
}

} // namespace quorin
