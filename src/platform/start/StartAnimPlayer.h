#pragma once

#include "core/base/GameBase.h"
#include "platform/account/AppUser.h"

namespace quorin {

class Animator;
class Button;
class CanvasGroup;
class Image;
class Text;
class UserPermission;

/// The title. It offers a new player the ways to sign in, and lets a returning one enter with a tap.
class StartAnimPlayer : public GameBase {
public:
    void Play();

    Callback<AuthType> onBtnClick;

private:
    FIELDS(m_ClickRange, m_EnterGameText, m_EnterGameTextAnimation, m_WhiteImg, m_LoginBtnCanvasGroup,
           m_AppleLoginBtn, m_WxLoginBtn, m_ThirdPartyBtn, m_GuestBtn, m_UserPermission, m_NeedWaitTime)

    void OnCreate() override;
    Routine Reveal();
    void ShowEnterText();
    void ShowLoginButtons();
    void Btn_Login(AuthType type);
    void OnClickScreen();
    void Complete(AuthType type);

    Ref<Button> m_ClickRange;
    Ref<Text> m_EnterGameText;
    Ref<Animator> m_EnterGameTextAnimation;
    Ref<Image> m_WhiteImg;
    Ref<CanvasGroup> m_LoginBtnCanvasGroup;
    Ref<Button> m_AppleLoginBtn;
    Ref<Button> m_WxLoginBtn;
    Ref<Button> m_ThirdPartyBtn;
    Ref<Button> m_GuestBtn;
    Ref<UserPermission> m_UserPermission;
    /// The least time between the title's start and a tap that enters the game.
    float m_NeedWaitTime = 1;

    /// When the title started, in game seconds.
    double m_OpenWindowTime = 0;
    bool m_AnimationIsIdle = false;
    bool canBtnLogin = false;
};

} // namespace quorin
