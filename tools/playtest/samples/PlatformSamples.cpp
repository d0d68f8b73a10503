/*
 * Defines samples for the start window, cloud backup, version update and time popups. The cloud
 * samples sign in first through SignInSampleAccount, while the others go straight to their screen.
 */
#include "platform/account/AppAuth.h"
#include "platform/account/AuthAdapters.h"
#include "platform/account/Pop_GetCloudDataFail.h"
#include "platform/popups/SimplePops.h"
#include "platform/start/UpdateVersionHelper.h"
#include "playtest/GameDriver.h"
#include "playtest/ScreenSample.h"
#include "ui/popups/PopManager.h"
#include "ui/views/WindowManager.h"

namespace quorin {
namespace {

// Hands a made-up user to the sign-in callback directly, without going through a sign-in.
void SignInSampleAccount() {
    AppAuth::Instance().AuthCallBack(AppUser{AppAuthUtil::md5("sample"), AuthType::WeChat});
}

const ScreenSample kStartSample("Window_Start", [](GameDriver& game) {
    WindowManager::Instance().OpenFirstScene();
    // Waits for the enter button, since opening the scene doesn't mean that it is ready to be
    // looked at.
    game.Until("Btn_EnterGame");
});

const ScreenSample kBackupSample("Pop_BackupCloudData", [](GameDriver&) {
    SignInSampleAccount();
    PopManager::Instance().Open(PopName::Pop_BackupCloudData);
});

const ScreenSample kCloudFailureSample("Pop_GetCloudDataFail", [](GameDriver&) {
    SignInSampleAccount();
    Pop_GetCloudDataFail::Open();
});

const ScreenSample kVersionSample("Pop_VersionUpdate", [](GameDriver&) {
    // The doubled backslash puts a backslash and the letter n into the text, not a line break.
    const GetVersionInfo info{.title = "1.1", .content = "New furniture\\nNew guests"};
    // The popup gets the address of a local that ends with this callback, so it must not keep the
    // pointer.
    PopManager::Instance().Open<Pop_VersionUpdate>(PopName::Pop_VersionUpdate)->SetPop(&info);
});

/// The game has trusted time by now, so the popup is kept from noticing.
const ScreenSample kSyncTimeSample("Pop_SyncTime", [](GameDriver&) {
    PopManager::Instance().Open<PopBase>(PopName::Pop_SyncTime, [](PopBase& pop) { pop.StopAllRoutines(); });
});

} // namespace
} // namespace quorin
