#pragma once

#include "engine/scene/Component.h"

namespace quorin {

class Button;
class CanvasGroup;

/// Two buttons that open the user agreement and the privacy policy of this build.
class UserPermissionRequest : public Component {
public:
    void OnClickButton1() const;
    void OnClickButton2() const;

private:
    FIELDS(m_Button1, m_Button2)

    void OnCreate() override;

    Ref<Button> m_Button1;
    Ref<Button> m_Button2;
};

/// The line at the foot of the title that holds those two links.
class UserPermission : public UserPermissionRequest {
public:
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    FIELDS(m_CanvasGroup)

    void OnBuilt() override { Hide(); }
    void SetShown(bool isShown);

    Ref<CanvasGroup> m_CanvasGroup;
};

} // namespace quorin
