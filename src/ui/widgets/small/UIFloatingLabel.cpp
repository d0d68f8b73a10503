/*
 * Opens and closes a tip by scaling one node between 0 and 1. The button, the first start and a
 * press anywhere go through the same toggle, which ignores a request for the state it already has.
 */
#include "ui/widgets/small/UIFloatingLabel.h"

#include "core/base/PlayerFlags.h"
#include "engine/base/App.h"
#include "engine/controls/Button.h"
#include "engine/input/Input.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tweens.h"

namespace quorin {

REGISTER_COMPONENT(UIFloatingLabel)

void UIFloatingLabel::ToggleVisileAnim(bool isOn) {
    constexpr float kSeconds = 0.3f;
    if (std::exchange(m_IsOpen, isOn) == isOn)
        return;
    // The old tween is finished before the node is switched on, because the hiding callback of an
    // earlier close must not come after that.
    m_Tween.Complete();
    m_HasJustOpened = isOn;
    m_ShowOnClick->SetActive(true);
    m_ShowOnClick->SetScale(isOn ? 0.f : 1.f);
    m_Tween = Tweens::Scale(*m_ShowOnClick, isOn ? 1.f : 0.f, kSeconds)
                  .SetEase(isOn ? Ease::OutBack : Ease::InBack);
    if (!isOn)
        m_Tween.OnComplete({this, [this] { m_ShowOnClick->SetActive(false); }});
}

void UIFloatingLabel::OnEnable() {
    if (!m_Button)
        m_Button = GetNode().Get<Button>();
    m_Button->onClick.Add(this, &UIFloatingLabel::OnClicked);
}

void UIFloatingLabel::OnDisable() {
    if (m_Button)
        m_Button->onClick.Remove(this, &UIFloatingLabel::OnClicked);
}

void UIFloatingLabel::OnStart() {
    // Keeps the state of a toggle that came before the start.
    m_ShowOnClick->SetActive(m_IsOpen);
    PlayerFlags* flags = App::Find<PlayerFlags>();
    if (m_AutoShowIfKeyNotSave.empty() || !flags || !flags->Get(m_AutoShowIfKeyNotSave, "").empty())
        return;
    // Stored so that the next start finds a value and leaves the tip closed.
    flags->Set(m_AutoShowIfKeyNotSave, "1");
    ToggleVisileAnim(true);
}

void UIFloatingLabel::OnUpdate() {
    // The exchange comes first and clears the flag even without a press, so just one update after
    // the opening ignores input.
    if (!std::exchange(m_HasJustOpened, false) && App::Get<Input>().WasPressed())
        ToggleVisileAnim(false);
}

} // namespace quorin
