/*
 * Click runs the configured action first and onClick second, provided the button is interactable.
 */
#include "engine/controls/Button.h"

#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(Button)

void Button::Click() {
    if (IsInteractable())
        RaiseClick();
}

void Button::RaiseClick() {
    m_Action.Run(GetNode());
    onClick();
}

} // namespace quorin
