/*
 * Switches toggles and keeps their group to one that is on. Membership is decided from the
 * toggle's side by GetGroup, and a group finds its members by asking each toggle below it. A tap
 * leads to SetOn, which updates this toggle, then the rest of its group, then raises the signal.
 */
#include "engine/controls/Toggle.h"

#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(ToggleGroup)
REGISTER_COMPONENT(Toggle)

std::vector<Ref<Toggle>> ToggleGroup::GetToggles() const {
    auto toggles = GetNode().GetAllInChildren<Toggle>(Search::All);
    // The search also finds toggles that lie below this node but answer to another group.
    std::erase_if(toggles, [this](const Ref<Toggle>& toggle) { return toggle->GetGroup() != this; });
    return toggles;
}

Ref<Toggle> ToggleGroup::GetSelected() const {
    for (const Ref<Toggle>& toggle : GetToggles())
        if (toggle->IsOn())
            return toggle;
    return {};
}

Ref<ToggleGroup> Toggle::GetGroup() const {
    const Ref<Node> parent = GetNode().GetParent();
    if (m_Group || !parent)
        return m_Group;
    return parent->Get<ToggleGroup>();
}

void Toggle::SetOn(bool on) {
    if (on == m_IsOn)
        return;
    SetOnSilently(on);
    // Switching off skips this loop, so the recursion ends after one level. This toggle already
    // counts as on when the others raise onChanged.
    if (const Ref<ToggleGroup> group = GetGroup(); group && on)
        for (const Ref<Toggle>& other : group->GetToggles())
            if (other && other != this)
                other->SetOn(false);
    onChanged(on);
}

void Toggle::SetOnSilently(bool on) {
    m_IsOn = on;
    if (m_OnLook)
        m_OnLook->SetActive(on);
    if (m_OffLook)
        m_OffLook->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const Ref<ToggleGroup> group = GetGroup();
    if (IsInteractable() && (!m_IsOn || !group || group->AllowsNone()))
        SetOn(!m_IsOn);
}

void Toggle::OnBuilt() {
    Pressable::OnBuilt();
    SetOnSilently(m_IsOn);
}

} // namespace quorin
