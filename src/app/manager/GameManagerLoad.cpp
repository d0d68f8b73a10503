#include "app/manager/GameManager.h"

#include "characters/factories/GameFactoryManager.h"
#include "core/assets/AssetBundleManager.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/redpoint/RedPointManager.h"
#include "core/time/GetServerTime.h"
#include "core/timers/CoroutineManager.h"
#include "core/timers/TimerManager.h"
#include "engine/base/Clock.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/ladder/MOBAOfflineController.h"
#include "guide/manager/GuideManager.h"
#include "guide/notifications/MLocalNotificationManager.h"
#include "guide/observers/GameObserverManager.h"
#include "hall/observers/TimeCountdownMgr.h"
#include "platform/ads/AdsPlayManager.h"
#include "platform/analytics/MStatistics.h"
#include "save/GameDataManager.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "save/records/profile/RedPointUserData.h"
#include "ui/root/UIManager.h"
#include "ui/views/GameViewManager.h"
#include "ui/views/TransitionTool.h"
#include "ui/widgets/messages/RedPointEventListener.h"

namespace quorin {

void GameManager::LoadOtherAB() {
    std::vector<std::string> abNames{EnumName(MMCustomResManifest::guidecharacter)};
    for (const AssetBundleNames bundle : EnumValues<AssetBundleNames>())
        abNames.push_back(EnumName(bundle));

    m_OtherAbLoadOk = false;
    downCount = 0;
    maxdownCount = static_cast<int>(abNames.size());
    SetLoadText(Format(ToLanguage("资源加载中: 1/{0}"), maxdownCount));
    StartRoutine(WebLoadAb(std::move(abNames)));
}

Routine GameManager::WebLoadAb(std::vector<std::string> abNames) {
    constexpr int kBatchSize = 3;
    int requested = 0;
    for (const std::string& name : abNames) {
        AssetBundleManager::Instance().LoadAssetbundleAsync(name, {this, &GameManager::OnBundleLoaded});
        if (++requested % kBatchSize == 0 || requested == maxdownCount)
            co_await WaitUntil([&] { return downCount >= requested; });
    }
    SetLoadText(ToLanguage("资源解析中 ..."));
    m_OtherAbLoadOk = true;
}

void GameManager::OnBundleLoaded() {
    ++downCount;
    SetLoadText(Format(ToLanguage("资源加载中: {0}/{1}"), downCount, maxdownCount));
}

void GameManager::SetLoadText(const std::string& text) {
    TransitionTool::Instance().SetLoadText(text);
}

Routine GameManager::InitGameComponent(Callback<> loadCallBack) {
    if (GameLifecycle::IsGameInied()) {
        co_await WaitFrame();
        loadCallBack();
        co_return;
    }
    co_await InitData();

    const Clock& clock = App::Get<Clock>();
    const double start = clock.MonotonicSeconds();
    InitServices();
    co_await WaitForTrustedTime();

    GameLifecycle::SetGameInied(true);
    UIManager::Instance().OnGameInited();
    MEventCentre::Broadcast(MEventType::OnGameInited_NoArgs);
    InitObservers();
    LogInfo("==Other Scripts Load total: {0:.0f} ms", (clock.MonotonicSeconds() - start) * std::milli::den);
    loadCallBack();
    LogInfo("== GameManager IsGameInied 游戏初始化完成");
}

/// Cooldowns and income are measured against the agreed time, so the game cannot start without it. While the
/// time sources are silent, the player is told what the game waits for.
Routine GameManager::WaitForTrustedTime() {
    constexpr double kPatienceSeconds = 3;
    const Clock& clock = App::Get<Clock>();
    const double start = clock.MonotonicSeconds();
    bool isToldWhy = false;
    while (!GetServerTime::IsGetServerTime()) {
        if (!isToldWhy && clock.MonotonicSeconds() - start >= kPatienceSeconds) {
            isToldWhy = true;
            TransitionTool::Instance().RunProgress();
            SetLoadText(ToLanguage("Loading_WaitingForTime"));
            LogInfo("== No time source has answered yet; still asking");
        }
        co_await WaitFrame();
    }
}

/// The tables, once per process, and the saved records.
Routine GameManager::InitData() {
    // A restart has stopped it, and what loading repairs or starts afresh should be kept.
    GameDataSaveBufferHelper::Start();
    co_await GameDataManager::Instance().InitData();
}

/// What needs the records and must be listening when the game is announced. It runs again after a restart.
void GameManager::InitServices() {
    RedPointUserData& redPoints = GameDataManager::RedPointUserData();
    RedPointManager::Instance().Init(
        RedPointData(redPoints.RedPoints_, {&redPoints, &RedPointUserData::SaveData}),
        std::make_shared<RedPointEventListener>());
    CoroutineManager::Instance();
    TimerManager::Instance();
    AdsPlayManager::Instance().Init();
    GameFactoryManager::Instance().Init();
    MStatistics::Init();
    GameViewManager::Instance().Init();
    GuideManager::Instance().Init(GuideDataModel(GameDataManager::GuideUserData().GuideCompleteDatas_));
    MLocalNotificationManager::Instance().Init();
    // A restore of the save has dropped their listeners and replaced the records that they follow.
    MOBAController::Instance().Ladder().ListenToGame();
    MOBAOfflineController::Instance().ListenToGame();
}

/// What needs trusted time and an initialised game. It runs again after a restart.
void GameManager::InitObservers() {
    GameObserverManager::Instance().Init();
    TimeCountdownMgr::Instance().Init();
}

} // namespace quorin
