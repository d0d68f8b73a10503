/*
 * The kinds of badge, which differ in when they clear their own state. Clearing goes through
 * `SetRedPointActive`, so other badges that depend on the state are refreshed too.
 */
#include "core/redpoint/badges/RedPointReceivers.h"

#include "engine/controls/Button.h"
#include "engine/controls/Toggle.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(RedPointReceiverSimple)
REGISTER_COMPONENT(RedPointReceiverPass)
REGISTER_COMPONENT(RedPointReceiverMeet)
REGISTER_COMPONENT(RedPointReceiverClick)

void RedPointReceiverMeet::OnEnable() {
    // Registers first, so that the refresh after clearing finds this badge in its group and hides
    // its dot.
    BaseRedPointReceiver::OnEnable();
    SetRedPointActive(false);
}

void RedPointReceiverClick::OnEnable() {
    BaseRedPointReceiver::OnEnable();
    if (Button_)
        Button_->onClick.Add(this, &RedPointReceiverClick::Clear);
    if (Toggle_)
        Toggle_->onChanged.Add(this, &RedPointReceiverClick::OnToggled);
}

void RedPointReceiverClick::OnDisable() {
    BaseRedPointReceiver::OnDisable();
    if (Button_)
        Button_->onClick.RemoveAllOf(this);
    if (Toggle_)
        Toggle_->onChanged.RemoveAllOf(this);
}

// Switching the toggle off leaves the state as it is.
void RedPointReceiverClick::OnToggled(bool isOn) {
    if (isOn)
        Clear();
}

} // namespace quorin
