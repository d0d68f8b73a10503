/*
 * Climbs from a node to the root to see whether its controls may act, and keeps an alpha that is
 * set between 0 and 1.
 */
#include "engine/draw/CanvasGroup.h"

#include "engine/scene/Register.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(CanvasGroup)

bool CanvasGroup::AllowsUse(const Node& node) {
    // A disabled group blocks nothing, and the climb goes on past it.
    const Ref<CanvasGroup> group = node.Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->m_Interactable)
        return false;
    const Ref<Node> parent = node.GetParent();
    return !parent || AllowsUse(*parent);
}

void CanvasGroup::SetAlpha(float alpha) {
    SettlePose();
    m_Alpha = std::clamp(alpha, 0.f, 1.f);
}

} // namespace quorin
