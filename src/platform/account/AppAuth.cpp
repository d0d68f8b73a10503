/*
 * Keeps the current user and a single callback for the sign-in under way. SignIn answers from the
 * current user if the type matches, and otherwise hands over to a provider. The answers meet in
 * AuthCallBack, which saves the user encrypted and then reports to the callback. At start the
 * saved user is decrypted again, so a returning player is known without asking a provider.
 */
#include "platform/account/AppAuth.h"

#include "core/device/NativeLoadingDialog.h"
#include "core/events/EventCenter.h"
#include "core/language/ToLanguage.h"
#include "core/log/Log.h"
#include "core/timers/DelayCallAction.h"
#include "core/tools/Tools.h"
#include "engine/data/Settings.h"
#include "engine/storage/Preferences.h"
#include "platform/account/AuthAdapters.h"
#include "platform/sdk/SdkAsset.h"

namespace quorin {
namespace {

constexpr char kStoredUserKey[] = "AppAuth";
constexpr char kThirdPartyTimeout[] = "ThirdPartyLoginFailed";

/// Which providers a build offers.
struct AppAuthSetting {
    FIELDS(IsWeChatEnable, IsAppleEnable, IsGoogleEnable, IsFacebookEnable)

    bool IsWeChatEnable = false;
    bool IsAppleEnable = false;
    bool IsGoogleEnable = false;
    bool IsFacebookEnable = false;
};

std::string UserCipherKey() {
    return App::Get<Settings>().Get<std::string>("account.userKey");
}

void StoreUser(const std::string& cipherText) {
    Preferences& preferences = App::Get<Preferences>();
    preferences.SetString(kStoredUserKey, cipherText);
    preferences.Save();
}

} // namespace

void AppAuth::OnSingletonInit() {
    const auto setting = SdkAsset::Load<AppAuthSetting>("AppAuthSetting");
    if (!setting) {
        Log::e("AppAuth", "AppAuthSetting is NULL");
        return;
    }
    const AuthAdapter::ResultCall onResult{this, &AppAuth::AuthCallBack};
    if (setting->IsWeChatEnable)
        WeChatAppAdapter::Instance().Init(onResult);
    if (setting->IsAppleEnable)
        AppleAuthAdapter::Instance().Init(onResult);
    if (setting->IsGoogleEnable)
        GoogleAuthAdapter::Instance().Init(onResult);
    if (setting->IsFacebookEnable)
        FacebookAuthAdapter::Instance().Init(onResult);
    LoadUser();
    EventCenter::AddEvent(this, EventCenterName::UserInfo, &AppAuth::ThirdUserInfo);
}

void AppAuth::LoadUser() {
    const std::string stored = App::Get<Preferences>().GetString(kStoredUserKey);
    // Also the state that SignOut leaves behind, since it stores an empty text.
    if (stored.empty())
        return;
    try {
        _currentUser = JsonUtil::FromJson<AppUser>(Tools::AesDecrypt(stored, UserCipherKey()));
    } catch (const Crypto::Error&) {
        Log::w("AppAuth", "The stored user cannot be read, so nobody is signed in");
    }
}

void AppAuth::SignIn(AuthType type, Callback<AuthState> callBack) {
    actionAuthState = std::move(callBack);
    actionAuthState(AuthState::Authing);
    // A user of another type stays signed in until the new provider answers, so a failed change
    // from Guest to WeChat leaves the guest in place.
    if (_currentUser && _currentUser->LoginType == type) {
        actionAuthState(AuthState::Suc);
        return;
    }
    switch (type) {
    case AuthType::Guest:
        // A guest needs no provider, so Suc arrives before SignIn returns.
        return AuthCallBack(AppUser{.LoginType = AuthType::Guest});
    case AuthType::WeChat:
        return WeChatAppAdapter::Instance().WeChatLogin();
    case AuthType::Google:
        return GoogleAuthAdapter::Instance().SignIn();
    case AuthType::ThirdParty:
        return SignInThirdParty();
    // These have no way to ask their provider.
    case AuthType::Apple:
    case AuthType::Facebook:
    case AuthType::None:
        return;
    }
}

// An id already in the preferences is used at once. Otherwise the UserInfo event has to bring one,
// and if none comes within kPatience, the delayed call reports a failure.
void AppAuth::SignInThirdParty() {
    constexpr float kPatience = 30;
    if (const std::string uid = App::Get<Preferences>().GetString("ThirdUID"); !uid.empty())
        return ThirdUserInfo(uid);

    NativeLoadingDialog::ShowLoading({}, ToLanguage("登录中...."));
    DelayCallAction::Instance().AddCoroutine(
        kThirdPartyTimeout, RoutineHost::Delay(kPatience, {this, [this] { AuthCallBack(std::nullopt); }}));
}

void AppAuth::SignOut() {
    StoreUser({});
    _currentUser.reset();
}

void AppAuth::AuthCallBack(const std::optional<AppUser>& user) {
    NativeLoadingDialog::HideLoading();
    // Without this, an answer that came in time would still be followed by the timeout's failure.
    DelayCallAction::Instance().RemoveCoroutine(kThirdPartyTimeout);
    if (user) {
        _currentUser = user;
        StoreUser(Tools::AesEncrypt(JsonUtil::ToJson(*user), UserCipherKey()));
        Log::i(Format("==登录成功: Type:{0}", user->LoginType));
    }
    // Comes last, because a callback may read GetCurrentUser at once, as LoginGame does.
    actionAuthState(user ? AuthState::Suc : AuthState::Fail);
}

void AppAuth::ThirdUserInfo(const std::any& uid) {
    // The pointer form of any_cast gives null for another type instead of throwing. A wrong type
    // and an empty id both end in the log line, and a waiting sign-in runs on to its timeout.
    const auto* identifier = std::any_cast<std::string>(&uid);
    if (identifier && !identifier->empty())
        AuthCallBack(AppUser{AppAuthUtil::md5(*identifier), AuthType::ThirdParty});
    else
        Log::i("==ThirdUserInfo uid is NULL:");
}

} // namespace quorin
