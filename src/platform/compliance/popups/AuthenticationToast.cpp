/*
 * Shows a short message as a child of the Authentication_Flow overlay, sizes its box to the text,
 * and removes itself when AnimEnd is raised.
 */
#include "platform/compliance/popups/AuthenticationToast.h"

#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "platform/compliance/Authentication_Flow.h"

namespace quorin {

REGISTER_COMPONENT(AuthenticationToast)
REGISTER_ACTION(AuthenticationToast, AnimEnd)

void AuthenticationToast::Show(const std::string& msg) {
    constexpr float kPadding = 50;
    const Ref<AuthenticationToast> toast =
        Authentication_Flow::OpenChild("FloatingToast").Get<AuthenticationToast>();
    Text& label = *toast->m_FloatingText;
    label.SetText(msg);
    // Measured only after SetText, since the preferred size follows the text: 200 by 30 gives a
    // box of 250 by 80.
    toast->m_FloatingTrans->SetSize(Vec2(label.GetPreferredWidth(), label.GetPreferredHeight()) + kPadding);
}

void AuthenticationToast::AnimEnd() {
    Authentication_Flow::RmoveChild(GetNode());
}

} // namespace quorin
