#pragma once

#include "engine/base/Signal.h"
#include "engine/controls/Pressable.h"

namespace quorin {

class Toggle;

/// Keeps at most one of its toggles on. They lie below its node.
class ToggleGroup : public Component {
public:
    bool AllowsNone() const { return m_AllowNone; }
    std::vector<Ref<Toggle>> GetToggles() const;
    /// Empty if none is on.
    Ref<Toggle> GetSelected() const;

private:
    FIELDS(m_AllowNone)

    /// Whether a tap may switch off the toggle that is on. Code always may.
    bool m_AllowNone = false;
};

/// A switch or a tab. It belongs to the ToggleGroup that it names, or else to one on its parent.
class Toggle : public Pressable {
public:
    bool IsOn() const { return m_IsOn; }
    /// Raises onChanged if this is a change, after the others of the group have been switched off.
    void SetOn(bool on);
    /// Changes this toggle alone and tells nobody.
    void SetOnSilently(bool on);
    Ref<ToggleGroup> GetGroup() const;

    void OnPointerClick(const PointerEvent& event) override;
    void OnBuilt() override;

    Signal<bool> onChanged;

private:
    FIELDS(m_IsOn, m_Group, m_OnLook, m_OffLook)

    bool m_IsOn = false;
    OptionalRef<ToggleGroup> m_Group;
    OptionalRef<Node> m_OnLook;
    OptionalRef<Node> m_OffLook;
};

} // namespace quorin
