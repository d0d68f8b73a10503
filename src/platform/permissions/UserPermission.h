#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quorin {

class Button;
class CanvasGroup;

/// Two buttons that open the user agreement and the privacy policy of this build.
class UserPermissionRequest : public Component {
public:
    virtual void OnClickButton1() const;
    virtual void OnClickButton2() const;

private:
    FIELDS(m_Button1, m_Button2)

    void OnCreate() override;

    Ref<Button> m_Button1;
    Ref<Button> m_Button2;
};

/// The line at the foot of the title that holds those two links, to the addresses in its template.
class UserPermission : public UserPermissionRequest {
public:
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    void OnClickButton1() const override;
    void OnClickButton2() const override;

private:
    FIELDS(m_CanvasGroup, m_Url1, m_Url2)

    void OnBuilt() override { Hide(); }
    void SetShown(bool isShown);

    Ref<CanvasGroup> m_CanvasGroup;
    /// The user agreement and the privacy policy: a path on our own site, or a web address.
    std::string m_Url1;
    std::string m_Url2;
};

} // namespace quorin
