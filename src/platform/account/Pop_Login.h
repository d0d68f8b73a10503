#pragma once

#include "platform/account/AppUser.h"
#include "ui/popups/PopBase.h"

namespace quorin {

struct CosHeadRet;

/// Signs a guest in. His account's cloud save then replaces the running game; without one, he is offered
/// a first backup.
class Pop_Login : public PopBase {
public:
    static Ref<Pop_Login> Open();

    void Btn_WeChatLogin() { Login(AuthType::WeChat); }
    void Btn_AppleLogin() { Login(AuthType::Apple); }

private:
    FIELDS(m_AppleGo, m_WxGo, m_Unavailable)

    void Opened() override;
    void Login(AuthType type);
    void OnAuthState(AuthState state);
    void HeadData();
    void OnHead(const CosHeadRet& head);

    Ref<Node> m_AppleGo;
    Ref<Node> m_WxGo;
    /// Stands in place of the buttons where there is no way to a cloud save.
    Ref<Node> m_Unavailable;
    /// While the cloud is asked: a second answer could restart the game over the first restart.
    bool m_IsAskingCloud = false;
};

} // namespace quorin
