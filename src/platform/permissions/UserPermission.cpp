/*
 * Opens the two legal pages from a pair of buttons, using either the build's addresses or those of
 * a template.
 */
#include "platform/permissions/UserPermission.h"

#include "core/device/BuildSetting.h"
#include "engine/controls/Button.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/scene/Register.h"
#include "platform/sdk/WebPages.h"

namespace quorin {

REGISTER_COMPONENT(UserPermissionRequest)
REGISTER_COMPONENT(UserPermission)

void UserPermissionRequest::OnCreate() {
    // Both methods are virtual, so in a `UserPermission` these same bindings run its overrides,
    // and it need not bind the buttons itself.
    m_Button1->onClick.Add(this, &UserPermissionRequest::OnClickButton1);
    m_Button2->onClick.Add(this, &UserPermissionRequest::OnClickButton2);
}

void UserPermissionRequest::OnClickButton1() const {
    LogInfo("点击 用户协议 按钮");
    ShowWebPage(BuildSetting::TermsUrl(), "/terms");
}

void UserPermissionRequest::OnClickButton2() const {
    LogInfo("点击 隐私政策 按钮");
    ShowWebPage(BuildSetting::PrivacyUrl(), "/privacy");
}

void UserPermission::OnClickButton1() const {
    LogInfo("点击 用户协议 按钮");
    ShowWebPage(m_Url1);
}

void UserPermission::OnClickButton2() const {
    LogInfo("点击 隐私政策 按钮");
    ShowWebPage(m_Url2);
}

void UserPermission::SetShown(bool isShown) {
    // Transparency alone would leave invisible buttons that still react, so both are switched
    // together. `OnBuilt` hides the line, which then waits for `Show`.
    m_CanvasGroup->SetAlpha(isShown ? 1 : 0);
    m_CanvasGroup->SetTakesTaps(isShown);
}

} // namespace quorin
