/*
 * Moves the camera to the neighbouring area on a tap, and shows the arrow by whether that
 * neighbour exists. The subclasses supply just the side.
 */
#include "screens/hud/ZoneShiftButtons.h"

#include "core/events/MEventCentre.h"
#include "engine/scene/Register.h"
#include "hall/scene/BaseSceneNode.h"

namespace quorin {

REGISTER_COMPONENT(ZoneShiftButton)
REGISTER_COMPONENT(FuncButton_ZoneShiftLeft)
REGISTER_COMPONENT(FuncButton_ZoneShiftRight)

void ZoneShiftButton::OnClickButton() {
    constexpr float kGlideSeconds = 0.5f;
    ScenesNavHelper::TweenMove(GetSide(), kGlideSeconds);
}

void ZoneShiftButton::OnEnable() {
    BaseFuncButton::OnEnable();
    MEventCentre::AddListener(MEventType::OnSceneNodeFocused, this, &ZoneShiftButton::OnSceneNodeFocused);
}

void ZoneShiftButton::OnDisable() {
    BaseFuncButton::OnDisable();
    MEventCentre::RemoveListener(this);
}

void ZoneShiftButton::OnSceneNodeFocused(const OnSceneNodeFocusedArgs& args) {
    // Listening ends in OnDisable, so m_Visible has to be a node whose hiding does not disable
    // this button.
    m_Visible->SetActive(static_cast<bool>(ScenesNavHelper::Get(args.sceneNode, GetSide())));
}

} // namespace quorin
