#pragma once

#include <any>
#include <optional>

#include "core/base/Singleton.h"
#include "engine/base/Callback.h"
#include "platform/account/AppUser.h"

namespace quorin {

/// Signs the player in, and remembers him from one launch to the next.
class AppAuth : public Singleton<AppAuth> {
public:
    /// Answers `Authing` at once, and later at most one `Suc` or `Fail`: a provider may stay silent.
    void SignIn(AuthType type, Callback<AuthState> callBack);
    void SignOut();
    const std::optional<AppUser>& GetCurrentUser() const { return _currentUser; }
    /// Empty for a guest, and while nobody is signed in.
    std::string UnionID() const { return _currentUser ? _currentUser->UnionID : std::string(); }

    /// Where every provider's answer arrives; nobody means failure. The latest `SignIn` hears of it.
    void AuthCallBack(const std::optional<AppUser>& user);
    /// A store's own account, as the SDK announces it.
    void ThirdUserInfo(const std::any& uid);

private:
    void OnSingletonInit() override;
    void LoadUser();
    void SignInThirdParty();

    Callback<AuthState> actionAuthState;
    std::optional<AppUser> _currentUser;
};

} // namespace quorin
