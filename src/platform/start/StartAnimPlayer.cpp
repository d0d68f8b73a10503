#include "platform/start/StartAnimPlayer.h"

#include "core/device/MSDK.h"
#include "core/device/Platform.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/tools/Tools.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Image.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "platform/account/AppAuth.h"
#include "platform/permissions/UserPermission.h"
#include "save/GameDataManager.h"

namespace quorin {
namespace {

constexpr float kLoginFadeSeconds = 0.4f;

} // namespace

REGISTER_COMPONENT(StartAnimPlayer)

void StartAnimPlayer::OnCreate() {
    const auto signsInAs = [this](Button& button, AuthType type) {
        button.onClick.Add(this, [this, type] { Btn_Login(type); });
    };
    signsInAs(*m_AppleLoginBtn, AuthType::Apple);
    signsInAs(*m_WxLoginBtn, AuthType::WeChat);
    signsInAs(*m_ThirdPartyBtn, AuthType::ThirdParty);
    signsInAs(*m_GuestBtn, AuthType::Guest);
    m_ClickRange->onClick.Add(this, &StartAnimPlayer::OnClickScreen);
}

void StartAnimPlayer::Play() {
    GetNode().SetActive(true);
    StartRoutine(Reveal());
}

Routine StartAnimPlayer::Reveal() {
    constexpr float kFlashSeconds = 1.5f;
    constexpr float kIdleSeconds = 1;
    m_WhiteImg->GetNode().SetActive(true);
    co_await Tweens::Fade(*m_WhiteImg, 0, kFlashSeconds);
    m_WhiteImg->GetNode().SetActive(false);

    m_OpenWindowTime = FrameClock::Instance().Time();
    m_UserPermission->Show();
    co_await WaitSeconds(kIdleSeconds);
    m_AnimationIsIdle = true;
    m_ClickRange->GetNode().SetActive(true);
    if (GameDataManager::HasData())
        ShowEnterText();
    else
        ShowLoginButtons();
    co_await WaitSeconds(kLoginFadeSeconds);
    canBtnLogin = true;
}

void StartAnimPlayer::ShowEnterText() {
    constexpr float kBlinkSeconds = 1;
    m_EnterGameTextAnimation->GetNode().SetActive(true);
    m_EnterGameTextAnimation->Play("GameStartWord_Active");
    m_EnterGameText->SetAlpha(0);
    Tweens::Fade(*m_EnterGameText, 1, kBlinkSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopMode::Yoyo);
}

void StartAnimPlayer::ShowLoginButtons() {
    m_LoginBtnCanvasGroup->GetNode().SetActive(true);
    Tweens::Fade(*m_LoginBtnCanvasGroup, 1, kLoginFadeSeconds).SetEase(Ease::Linear);

    const bool isIos = Platform::IsiOS();
    const bool hasStoreAccounts = !isIos && Tools::IsHardCore();
    const bool isForGuests = !isIos && (MSDK::ChannelName() == "MMY" || GameLifecycle::isTapTapCheck());
    m_AppleLoginBtn->GetNode().SetActive(isIos);
    m_WxLoginBtn->GetNode().SetActive(!hasStoreAccounts && !isForGuests);
    m_ThirdPartyBtn->GetNode().SetActive(hasStoreAccounts);
    m_GuestBtn->GetNode().SetActive(!hasStoreAccounts);
}

void StartAnimPlayer::Btn_Login(AuthType type) {
    if (!canBtnLogin) {
        LogInfo("== 还不能点击登录");
        return;
    }
    Complete(type);
    LogInfo("== 点击登录:{}", type);
}

void StartAnimPlayer::OnClickScreen() {
    const bool isTooSoon = FrameClock::Instance().Time() - m_OpenWindowTime < m_NeedWaitTime;
    if (!canBtnLogin || !m_AnimationIsIdle || !GameDataManager::HasData() || isTooSoon)
        return;
    const std::optional<AppUser>& user = AppAuth::Instance().GetCurrentUser();
    Complete(user ? user->LoginType : AuthType::Guest);
}

void StartAnimPlayer::Complete(AuthType type) {
    m_UserPermission->Hide();
    onBtnClick(type);
}

} // namespace quorin
