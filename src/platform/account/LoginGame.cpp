#include "platform/account/LoginGame.h"

#include "core/log/LLog.h"
#include "platform/account/AppAuth.h"
#include "save/GameDataManager.h"

namespace quorin {

void LoginGame::Login(AuthType type, Done callBack) {
    OnCallBack = std::move(callBack);
    AppAuth::Instance().SignIn(type, {this, &LoginGame::OnAuthState});
}

void LoginGame::OnAuthState(AuthState state) {
    constexpr char kSignInFailed[] = "-1";
    constexpr char kNoUser[] = "-2";
    if (state == AuthState::Authing)
        return;
    if (state != AuthState::Suc)
        return OnCallBack(false, kSignInFailed);
    const std::optional<AppUser>& user = AppAuth::Instance().GetCurrentUser();
    if (!user)
        return OnCallBack(false, kNoUser);

    LogInfo("登录成功:{}", user->LoginType);
    if (!user->HasAccount() || GameDataManager::HasCheckCloudData())
        ReportSuccess();
    else
        CheckCloudData();
}

} // namespace quorin
