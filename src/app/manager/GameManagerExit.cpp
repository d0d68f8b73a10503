/*
 * Takes the running game down, brings it back from the cloud save, and stores its state on pause
 * and quit. A restart is a chain of callbacks: the transition calls TearDown, the first scene's
 * bundle calls GetUserData, a delay calls SynchronouCloud, and the download and unpacking lead to
 * InitGameComponent. A failure at either of those two steps goes to OfferCloudRetry, which can
 * enter the chain again at SynchronouCloud. GameLifecycle's flag links the parts: TearDown clears
 * it, and pause and quit leave the play state alone while it is clear.
 */
#include "app/manager/GameManager.h"

#include "characters/factories/GameFactoryManager.h"
#include "core/assets/AssetBundleManager.h"
#include "core/base/GameRootManager.h"
#include "core/events/EventArgs.h"
#include "core/events/EventCenter.h"
#include "core/events/MEventCentre.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/timers/CoroutineManager.h"
#include "core/timers/DelayCallAction.h"
#include "core/timers/TimeMgr.h"
#include "core/timers/TimerManager.h"
#include "economy/goods/GoodsBagUtility.h"
#include "esports/moba/ladder/MOBAOfflineController.h"
#include "guide/clock/InGameTimeController.h"
#include "guide/manager/GuideManager.h"
#include "guide/observers/GameObserverManager.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/floor/RubbishNode.h"
#include "hall/observers/TimeCountdownMgr.h"
#include "platform/account/AppAuth.h"
#include "platform/account/Pop_GetCloudDataFail.h"
#include "platform/cloud/CosMgr.h"
#include "platform/cloud/CosZipUtil.h"
#include "platform/start/Window_Start.h"
#include "save/GameDataManager.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "save/records/profile/UserDataModel.h"
#include "subbranch/rules/SubbranchPlaceAwardUtility.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/views/GameViewManager.h"
#include "ui/views/TransitionTool.h"

namespace quorin {

void GameManager::ReStartGame() {
    TransitionTool::Instance().Play({this, &GameManager::TearDown}, false);
}

// The cleared flag is also what makes InitGameComponent load everything again; with it set, that
// routine would only wait a frame and call back. The guide, views, factories, observers and
// countdowns emptied here are initialised anew there.
void GameManager::TearDown() {
    // Cleared now, and not after the restore: if that fails, nobody may enter what is left.
    GameLifecycle::SetGameInied(false);

    TimerManager::Instance().DestroyAll();
    CoroutineManager::Instance().RemoveAll();
    GuideManager::Instance().Clear();
    GameRootManager::Instance().RemoveAll();
    GameViewManager::Instance().RemoveAll();
    GameObserverManager::Instance().Clear();
    InGameTimeController::Instance().Dispose();
    StackPopManager::Instance().CloseAll();
    PopManager::Instance().CloseAll();
    WindowManager::Instance().CloseAll();
    TimeCountdownMgr::Instance().Clear();
    GameDataManager::Instance().StopRun();
    MEventCentre::RemoveAll();
    GameFactoryManager::Instance().Clear();
    GoodsBagUtility::Clear();
    TimeMgr::Instance().RemoveAll();

    AssetBundleManager::Instance().LoadAssetbundleAsync(EnumName(MMCustomResManifest::firstscene),
                                                        {this, &GameManager::GetUserData});
}

void GameManager::GetUserData() {
    constexpr float kRestoreDelay = 2;
    WindowManager::Instance().OpenFirstScene();
    // Needs the start window that OpenFirstScene has just brought up. Clicks are turned off before
    // the transition uncovers it.
    Window_Start::Find()->ClickEnabled = false;
    TransitionTool::Instance().Hide();
    DelayCallAction::Instance().DelayStart(kRestoreDelay, {this, &GameManager::SynchronouCloud});
}

void GameManager::SynchronouCloud() {
    const std::optional<AppUser>& user = AppAuth::Instance().GetCurrentUser();
    if (!user) {
        LogInfo("用户信息配置失败");
        return;
    }
    // Without the cloud no answer comes, and the title stays the way in.
    SetCloudRestoring(CosMgr::Instance().IsInit());
    CosMgr::Instance().GetData(user->UnionID, {this, &GameManager::OnCloudSaveDownloaded});
}

void GameManager::SetCloudRestoring(bool isRestoring) {
    // A sign-in at the title meanwhile would restore the same save a second time, over this one.
    if (const Ref<Window_Start> window = Window_Start::Find())
        window->SetCloudRestoring(isRestoring);
}

void GameManager::OnCloudSaveDownloaded(const CosRet& download) {
    // A finished download is only half of the restore: the save counts as restored once the
    // unpacking reports success.
    if (download.IsSuc())
        return CosZipUtil::UnZipData({this, &GameManager::OnCloudSaveRestored});
    LogWarning("=={}", download.msg);
    OfferCloudRetry();
}

void GameManager::OnCloudSaveRestored(bool isRestored) {
    LogInfo("{}", isRestored ? "用户存档恢复成功" : "用户存档恢复失败");
    if (!isRestored)
        return OfferCloudRetry();
    GameDataManager::MarkCloudDataChecked();
    const Ref<Window_Start> window = Window_Start::Find();
    // Runs on over later frames: it starts the save buffer again, loads the restored records, and
    // calls GoMainView once the game is marked as initialised.
    StartRoutine(InitGameComponent({window.Get(), &Window_Start::GoMainView}));
}

void GameManager::OfferCloudRetry() {
    // Frees the title while the popup is open.
    SetCloudRestoring(false);
    Pop_GetCloudDataFail::Open({this, &GameManager::SynchronouCloud});
}

void GameManager::OnApplicationPause(bool pause) {
    // At the title, and from TearDown until the restore has finished, there is no play to record.
    if (!GameLifecycle::IsGameInied())
        return;
    if (pause)
        GameDataManager::UserDataModel().RecordAFKTime();
    else
        EventCenter::SendEvent("APPPause", false);
    // Sent on leaving and on return alike. On leaving it stands between the recorded time and the
    // flush, so what listeners put in the buffer is written as well.
    MEventCentre::Broadcast(MEventType::OnAppAFK, OnAppAFKArgs{.IsLeave = pause});
    // A game in the background may be ended without another word.
    if (pause)
        GameDataSaveBufferHelper::Flush();
}

void GameManager::OnApplicationQuit() {
    // Quitting at the title or in the middle of a restore skips this block but still stops the
    // buffer, which is started before the title opens.
    if (GameLifecycle::IsGameInied()) {
        RubbishNode::SerializeAll();
        DropAwardNode::SerializeAll();
        SubbranchPlaceAwardUtility::RecordOffline();
        // Quitting leaves the game as surely as going to the background: the ladder's attacks count from
        // here.
        if (App::Find<MOBAOfflineController>())
            MOBAOfflineController::Instance().MSyncOfflineTime();
    }
    // Last: whatever is saved after this is lost.
    GameDataSaveBufferHelper::Stop();
}

} // namespace quorin
