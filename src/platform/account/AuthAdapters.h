#pragma once

#include <optional>

#include "core/base/MonoSingleton.h"
#include "platform/account/AppUser.h"

namespace quorin {

namespace AppAuthUtil {
/// Lower-case hexadecimal. The empty text stays empty, with an error.
std::string md5(std::string_view source);
} // namespace AppAuthUtil

/// Base of the bridges to the sign-in providers. Their answers identify a person, so none is ever logged.
class AuthAdapter : public Component {
public:
    /// Nobody means that the sign-in failed.
    using ResultCall = Callback<const std::optional<AppUser>&>;

    void Init(ResultCall authSucCall);

protected:
    virtual void StartSdk() {}
    /// An empty identifier is a failure.
    void Answer(AuthType provider, std::string_view identifier) const;

private:
    ResultCall _authResultCall;
};

class WeChatAppAdapter : public MonoSingleton<WeChatAppAdapter, AuthAdapter> {
public:
    void WeChatLogin() const;
    void NativeLoginCallBack(const std::string& jsonStr) const;
    /// There is nothing to share through this provider.
    void WeChatShare() const {}

private:
    void StartSdk() override;

    bool isInit = false;
};

class GoogleAuthAdapter : public MonoSingleton<GoogleAuthAdapter, AuthAdapter> {
public:
    void SignIn() const;
    /// The whole text is the identifier.
    void NativeCallBack(const std::string& text) const { Answer(AuthType::Google, text); }

private:
    void StartSdk() override;

    bool m_HasNativeSide = false;
};

/// It only listens: the sign-in is begun by the system.
class AppleAuthAdapter : public MonoSingleton<AppleAuthAdapter, AuthAdapter> {
public:
    void NativeCallBack(const std::string& jsonStr) const;

private:
    void StartSdk() override;
};

/// A build can name this provider, but it has no native side.
class FacebookAuthAdapter : public MonoSingleton<FacebookAuthAdapter, AuthAdapter> {};

} // namespace quorin
