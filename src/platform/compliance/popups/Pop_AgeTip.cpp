/*
 * Opens a text popup on the Authentication_Flow overlay, optionally with the caller's text in
 * place of its own, and takes it off again when its button is pressed.
 */
#include "platform/compliance/popups/Pop_AgeTip.h"

#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "platform/compliance/Authentication_Flow.h"

namespace quorin {

REGISTER_COMPONENT(Pop_AgeTip)
REGISTER_ACTION(Pop_AgeTip, Btn_Know)

Ref<Pop_AgeTip> Pop_AgeTip::Open(const std::string& text) {
    const Ref<Pop_AgeTip> popup = Authentication_Flow::OpenChild("Pop_AgeTip").Get<Pop_AgeTip>();
    if (!text.empty())
        popup->m_Text->SetText(text);
    return popup;
}

void Pop_AgeTip::Btn_Know() {
    Authentication_Flow::RmoveChild(GetNode());
}

} // namespace quorin
