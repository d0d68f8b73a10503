#pragma once

#include "engine/draw/DrawParts.h"
#include "engine/scene/Component.h"

namespace quorin {

/// Fades a whole subtree, sprites too, and can take it out of the player's reach.
class CanvasGroup : public Component {
public:
    /// Whether every group on or above the node leaves its controls working.
    static bool AllowsUse(const Node& node);

    /// A subtree at alpha 0 still takes taps.
    float GetAlpha() const {
        SettlePose();
        return m_Alpha;
    }
    void SetAlpha(float alpha);

    /// When false, taps pass through the subtree to what lies behind.
    bool TakesTaps() const { return m_TakesTaps; }
    void SetTakesTaps(bool takes) { m_TakesTaps = takes; }

    /// When false, the subtree's controls swallow taps without acting on them.
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

private:
    FIELDS(m_Alpha, m_TakesTaps, m_Interactable)

    void Enlist(DrawParts& parts) override { parts.canvasGroup = this; }

    float m_Alpha = 1;
    bool m_TakesTaps = true;
    bool m_Interactable = true;
};

} // namespace quorin
