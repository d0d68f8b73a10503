/*
 * Signs the player in through AppAuth and, if the account's cloud save is still unchecked,
 * restores it before reporting success. The check is a chain of callbacks: head, download, unpack,
 * finish. A failing step goes to OfferRetry, whose popup starts again from the head.
 * m_IsCheckingCloud stays set throughout, retries included.
 */
#include "platform/account/LoginGame.h"

#include "core/log/LLog.h"
#include "platform/account/AppAuth.h"
#include "platform/account/Pop_GetCloudDataFail.h"
#include "platform/cloud/CosMgr.h"
#include "platform/cloud/CosZipUtil.h"
#include "save/GameDataManager.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "ui/root/UIManager.h"

namespace quorin {

void LoginGame::Login(AuthType type, Done callBack) {
    // A second way in would load the game while its files are being replaced.
    if (m_IsCheckingCloud)
        return;
    OnCallBack = std::move(callBack);
    AppAuth::Instance().SignIn(type, {this, &LoginGame::OnAuthState});
}

void LoginGame::OnAuthState(AuthState state) {
    constexpr char kSignInFailed[] = "-1";
    constexpr char kNoUser[] = "-2";
    // Authing is only a progress notice. An answer that comes during a cloud check is dropped,
    // since that check makes the report itself.
    if (state == AuthState::Authing || m_IsCheckingCloud)
        return;
    if (state != AuthState::Suc)
        return OnCallBack(false, kSignInFailed);
    const std::optional<AppUser>& user = AppAuth::Instance().GetCurrentUser();
    if (!user)
        return OnCallBack(false, kNoUser);

    LogInfo("登录成功:{}", user->LoginType);
    // Skipping the check does not mark it as done, so a guest who later signs in with an account
    // still gets it.
    if (!user->HasAccount() || !CosMgr::Instance().IsInit() || GameDataManager::HasCheckCloudData())
        ReportSuccess();
    else
        CheckCloudData();
}

void LoginGame::CheckCloudData() {
    m_IsCheckingCloud = true;
    CosMgr::Instance().HeadData(AppAuth::Instance().UnionID(), {this, &LoginGame::OnHead});
}

void LoginGame::OnHead(const CosHeadRet& head) {
    using enum CosHeadRet::HeadRetType;
    if (head.IsSuc()) {
        CosMgr::Instance().GetData(AppAuth::Instance().UnionID(), {this, &LoginGame::OnDownloaded});
    } else if (head.Type == NoData || head.Type == TooLarge) {
        // No retry could fetch an object too large for a backup of ours, and the next backup replaces it.
        if (head.Type == TooLarge)
            UIManager::ShowMessageCenter("Cloud_NotOurs");
        FinishCloudCheck();
    } else {
        OfferRetry();
    }
}

void LoginGame::OnDownloaded(const CosRet& download) {
    if (!download.IsSuc()) {
        LogWarning("=={}", download.msg);
        return OfferRetry();
    }
    // Nothing may be written while the files are swapped.
    GameDataSaveBufferHelper::Stop();
    CosZipUtil::UnZipData({this, &LoginGame::OnUnpacked});
}

void LoginGame::OnUnpacked(bool isRestored) {
    // Comes before Start, so that saving resumes only once the temporary user data is dropped,
    // whether or not the restore worked.
    GameDataManager::ForgetTempUserData();
    GameDataSaveBufferHelper::Start();
    if (isRestored) {
        LogInfo("用户存档恢复成功");
        FinishCloudCheck();
    } else {
        LogInfo("用户存档恢复失败");
        OfferRetry();
    }
}

void LoginGame::OfferRetry() {
    Pop_GetCloudDataFail::Open({this, &LoginGame::CheckCloudData});
}

void LoginGame::FinishCloudCheck() {
    // Cleared before the report, so that a Login made from the callback is not ignored.
    m_IsCheckingCloud = false;
    GameDataManager::MarkCloudDataChecked();
    ReportSuccess();
}

} // namespace quorin
