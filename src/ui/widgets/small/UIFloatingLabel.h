#pragma once

#include "core/base/GameBase.h"
#include "engine/tween/Tween.h"

namespace quorin {

class Button;

/// A tip that a tap on its button brings up, and a touch anywhere puts away.
class UIFloatingLabel : public GameBase {
public:
    void ToggleVisileAnim(bool isOn);

private:
    FIELDS(m_Button, m_ShowOnClick, m_AutoShowIfKeyNotSave)

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnClicked() { ToggleVisileAnim(true); }

    /// The button on the same node unless set.
    OptionalRef<Button> m_Button;
    Ref<Node> m_ShowOnClick;
    /// With a key, the tip shows by itself the first time that the player meets it.
    std::string m_AutoShowIfKeyNotSave;
    Tween m_Tween;
    bool m_IsOpen = false;
    /// The tap that opens the tip must not close it, even if it begins and ends in one frame.
    bool m_HasJustOpened = false;
};

} // namespace quorin
