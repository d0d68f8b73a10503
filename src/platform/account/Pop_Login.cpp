/*
 * Leads the player through a chain of callbacks: a button starts a sign-in, its success asks the
 * cloud about the account's save, and the answer restarts the game, opens the backup popup or
 * reports an error. The steps share m_IsAskingCloud, which is set when the cloud is asked and
 * cleared when it answers.
 */
#include "platform/account/Pop_Login.h"

#include "core/lifecycle/GameLoader.h"
#include "core/tools/Tools.h"
#include "engine/scene/Register.h"
#include "platform/account/AppAuth.h"
#include "platform/account/Pop_BackupCloudData.h"
#include "platform/cloud/CosMgr.h"
#include "ui/popups/PopManager.h"
#include "ui/root/UIManager.h"

namespace quorin {

REGISTER_COMPONENT(Pop_Login)
REGISTER_ACTION(Pop_Login, Btn_WeChatLogin)
REGISTER_ACTION(Pop_Login, Btn_AppleLogin)

Ref<Pop_Login> Pop_Login::Open() {
    return PopManager::Instance().Open<Pop_Login>(PopName::Pop_Login);
}

void Pop_Login::Opened() {
    const bool canSignIn = !Tools::IsHardCore() && CosMgr::Instance().IsInit();
    // The Apple button is hidden whatever canSignIn says; only the other button and the notice
    // trade places.
    m_AppleGo->SetActive(false);
    m_WxGo->SetActive(canSignIn);
    m_Unavailable->SetActive(!canSignIn);
}

void Pop_Login::Login(AuthType type) {
    AppAuth::Instance().SignIn(type, {this, &Pop_Login::OnAuthState});
}

void Pop_Login::OnAuthState(AuthState state) {
    // Authing is a state on the way, so it passes without a message.
    if (state == AuthState::Suc)
        HeadData();
    else if (state != AuthState::Authing)
        UIManager::ShowMessageCenter("网络错误");
}

void Pop_Login::HeadData() {
    const std::optional<AppUser>& user = AppAuth::Instance().GetCurrentUser();
    if (!user)
        return UIManager::ShowMessageCenter("获取用户信息失败");
    LogInfo("登录成功:{}", user->LoginType);
    // exchange returns the old value: the first call reads false and goes on, a second one before
    // OnHead reads true and stops.
    if (std::exchange(m_IsAskingCloud, true))
        return;
    CosMgr::Instance().HeadData(user->UnionID, {this, &Pop_Login::OnHead});
}

void Pop_Login::OnHead(const CosHeadRet& head) {
    using enum CosHeadRet::HeadRetType;
    // Cleared before the branches, so that after a failure the player can try again.
    m_IsAskingCloud = false;
    if (head.IsSuc()) {
        App::Get<GameLoader>().ReStartGame();
    } else if (head.Type == NoData || head.Type == TooLarge) {
        Close();
        Pop_BackupCloudData::Open();
        // An object too large for a backup of ours is none: the next backup replaces it. Said over the
        // popup, which would otherwise cover it.
        if (head.Type == TooLarge)
            UIManager::ShowMessageCenter("Cloud_NotOurs");
    } else {
        UIManager::ShowMessageCenter("网络错误");
    }
}

} // namespace quorin
